/*
 * Keeps an ordered list of shared child pointers in step with each child's raw parent_ pointer and
 * with a count of timeline clips in every ancestor. Children enter through adopt and leave through
 * removeChildAt, so links, counts and events stay together. Both run listeners midway, and
 * therefore look again at where the child is before going on. Bounds and hit tests walk the same
 * list, the hit test from its end, where the frontmost child sits.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace rt {

namespace {

// Sends `type` to `object` and everything inside it, parents before children.
void sendToSubtree(DisplayObject& object, EventType type) {
    object.dispatchEvent(type);
    if (auto* container = object.asContainer()) {
        auto children = container->children();  // a copy: listeners may change the list
        for (auto& child : children)
            sendToSubtree(*child, type);
    }
}

}  // namespace

// Children can outlive the container through other shared pointers, so their raw parent_ must be
// cleared here or it would dangle. No removal events are sent.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_)
        child->parent_ = nullptr;
}

void DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

void DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return;
    // A container cannot go inside itself.
    if (auto* childContainer = child->asContainer())
        if (childContainer->contains(this)) return;
    // A child already here only changes place, without events. The list does not grow, so the last
    // valid index is one less than the count: addChild on one of 3 children passes 3, which
    // becomes 2.
    if (child->parent_ == this) {
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped only now, because removing the child from its old parent runs listeners that may
    // have changed this list. With 3 children, 9 becomes 3 (append) and -2 becomes 0.
    index = std::clamp(index, 0, numChildren());
    adopt(child, index);
}

void DisplayObjectContainer::countTimelinesOf(const DisplayObject& child, int sign) {
    const DisplayObjectContainer* container = child.asContainer();
    // A container's own count leaves itself out, so the child is added separately: a timeline clip
    // holding two others counts as 3.
    const int count = (child.hasTimeline() ? 1 : 0) + (container ? container->timelinesInside_ : 0);
    if (count == 0) return;
    for (DisplayObjectContainer* c = this; c; c = c->parent_)
        c->timelinesInside_ += sign * count;
}

void DisplayObjectContainer::adopt(const DisplayObjectPtr& child, int index) {
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    // List, parent link and counts are complete before the first event, so listeners see a
    // finished tree.
    countTimelinesOf(*child, +1);
    child->dispatchEvent(EventType::Added);
    // An Added listener may already have taken the child away again, so its parent is checked once
    // more before the stage events.
    if (Stage* onStage = stage(); onStage && child->parent_ == this) {
        onStage->claimBroadcastListeners(*child);
        sendToSubtree(*child, EventType::AddedToStage);
    }
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    return removeChildAt(getChildIndex(child));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayObjectPtr child = children_[index];
    // Sent while the child is still attached, so listeners can still reach its parent and stage.
    child->dispatchEvent(EventType::Removed);
    if (stage()) sendToSubtree(*child, EventType::RemovedFromStage);
    // Listeners may have moved the child meanwhile; take it out from wherever it is here now.
    int now = getChildIndex(child.get());
    // A listener already took it out, and that nested call adjusted the parent link and counts;
    // doing so again would subtract twice.
    if (now < 0) return child;
    children_.erase(children_.begin() + now);
    child->parent_ = nullptr;
    countTimelinesOf(*child, -1);
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty())
        removeChildAt(numChildren() - 1);
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    // The index is the final position, applied after the child is taken out: moving A to 2 in A,
    // B, C gives B, C, A.
    index = std::clamp(index, 0, numChildren() - 1);
    DisplayObjectPtr held = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, held);
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& childName) const {
    for (const auto& child : children_)
        if (child->name == childName) return child;
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object to the root, so the cost follows depth, not the number of children.
    // Null gives false.
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

Rect DisplayObjectContainer::localBounds() const {
    Rect bounds;
    for (const auto& child : children_) {
        if (child->isMask()) continue;
        bounds = bounds.united(child->localMatrix().transformRect(child->localBounds()));
    }
    return bounds;
}

// Goes from the front child to the back and returns the first hit. A nested container that finds
// nothing lets the search go on to the siblings behind it.
DisplayObject* DisplayObjectContainer::hitTarget(Point local) const {
    auto* self = const_cast<DisplayObjectContainer*>(this);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible || child.isMask()) continue;
        Point inChild = child.parentToLocal(local);
        DisplayObjectContainer* container = child.asContainer();
        if (!container) {
            // Art, shapes and bitmaps are not targets: the hit goes to this container.
            if (!mouseEnabled || !child.hitTestOwn(inChild)) continue;
            // The mask may sit elsewhere in the tree, so it is asked in global coordinates, the
            // space both share.
            if (child.mask() && !child.mask()->hitTestPoint(child.localToGlobal(inChild))) continue;
            return self;
        }
        if (child.mask() && !child.mask()->hitTestPoint(child.localToGlobal(inChild))) continue;
        if (container->mouseChildren) {
            if (DisplayObject* hit = container->hitTarget(inChild)) return hit;
        } else if (container->mouseEnabled && container->hitsContent(inChild)) {
            // A container that keeps its children out of the pointer takes the hit itself.
            return container;
        }
    }
    return nullptr;
}

}  // namespace rt
