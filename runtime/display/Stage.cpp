/*
 * Drives a display tree: it advances playheads on each tick, broadcasts EnterFrame, Activate and
 * Deactivate to registered objects, and turns pointer input into mouse events. Broadcast lists
 * hold raw pointers, matched by each object's broadcastStage_, so whichever side goes first can
 * unlink the other. The pointer methods share the active pointer, the hover target and the press
 * target; a press recorded by pointerDown is used up by the matching pointerUp.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <array>

#include "runtime/core/Env.h"
#include "runtime/display/MovieClip.h"

namespace rt {

namespace {

constexpr EventType kBroadcastTypes[] = {EventType::EnterFrame, EventType::Activate,
                                         EventType::Deactivate};

// The stages alive, oldest first.
std::vector<Stage*>& livingStages() {
    static std::vector<Stage*> stages;
    return stages;
}

// Gives the slot in broadcastLists_, or -1 for a type that is not broadcast. Callers that index
// with the result directly must pass one of the three types.
int broadcastIndex(EventType type) {
    switch (type) {
        case EventType::EnterFrame:
            return 0;
        case EventType::Activate:
            return 1;
        case EventType::Deactivate:
            return 2;
        default:
            return -1;
    }
}

// The clips under `object` whose playhead can move: one without a timeline (a confetti piece,
// say) has no frame to go to, and a holder of none (the confetti's 900 pieces) is not walked.
void collectClips(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    DisplayObjectContainer* container = object.asContainer();
    if (!container) return;
    // Tested before the count below, since timelinesInside() leaves out the object itself. An
    // object not owned by a shared_ptr yields no lock and is not collected.
    if (object.hasTimeline())
        if (auto held = object.weak_from_this().lock()) out.push_back(std::move(held));
    if (container->timelinesInside() == 0) return;
    for (const auto& child : container->children())
        collectClips(*child, out);
}

// Whether `ancestor` is `object` or holds it.
bool holds(const DisplayObject* ancestor, const DisplayObject* object) {
    const DisplayObjectContainer* container = ancestor ? ancestor->asContainer() : nullptr;
    return ancestor == object || (container && container->contains(object));
}

}  // namespace

// Picks a stage in order: the one already listing the object, the one it is on, the environment's,
// then the newest alive. An object off the display list can thus still hear broadcasts.
void Stage::registerBroadcastListener(DisplayObject* object, EventType type) {
    if (broadcastIndex(type) < 0) return;
    Stage* stage = object->broadcastStage_;
    if (!stage) stage = object->stage();
    if (!stage) stage = env().stage;
    if (!stage && !livingStages().empty()) stage = livingStages().back();
    if (stage) stage->addBroadcastListener(object, type);
}

void Stage::addBroadcastListener(DisplayObject* object, EventType type) {
    auto& list = broadcastLists_[broadcastIndex(type)].objects;
    // One entry per object and type, however often it registers.
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
    object->broadcastStage_ = this;
}

void Stage::dropBroadcastListener(DisplayObject* object) {
    for (auto& list : broadcastLists_) {
        // Entries are nulled first, because a broadcast under way walks the list by index and
        // erasing would shift objects past it. The nulls go at once when nothing is being sent,
        // otherwise in the sweep afterwards.
        for (auto& entry : list.objects)
            if (entry == object) entry = nullptr;
        if (list.sending == 0) std::erase(list.objects, nullptr);
    }
    object->broadcastStage_ = nullptr;
}

void Stage::sweepBroadcastList(BroadcastList& list, EventType type) {
    std::vector<DisplayObject*> gone;
    std::erase_if(list.objects, [&](DisplayObject* o) {
        bool quiet = !o || !o->hasEventListener(type);
        if (quiet && o) gone.push_back(o);
        return quiet;
    });
    // An object that no longer listens for anything this stage sends belongs to no stage.
    for (DisplayObject* object : gone) {
        // Looks through all the lists, since an object that gave up EnterFrame may still be listed
        // for Activate and must keep its stage.
        bool listening = std::any_of(broadcastLists_.begin(), broadcastLists_.end(), [&](auto& l) {
            return std::find(l.objects.begin(), l.objects.end(), object) != l.objects.end();
        });
        if (!listening) object->broadcastStage_ = nullptr;
    }
}

// Moves objects listed by another stage over to this one, keeping the types they still listen for.
// Objects listed nowhere are left as they are, but their children are visited all the same.
void Stage::claimBroadcastListeners(DisplayObject& subtree) {
    if (Stage* old = subtree.broadcastStage_; old && old != this) {
        old->dropBroadcastListener(&subtree);
        for (EventType type : kBroadcastTypes)
            if (subtree.hasEventListener(type)) addBroadcastListener(&subtree, type);
    }
    if (auto* container = subtree.asContainer())
        for (const auto& child : container->children())
            claimBroadcastListeners(*child);
}

void forgetBroadcastListener(DisplayObject* object) {
    if (object->broadcastStage_) object->broadcastStage_->dropBroadcastListener(object);
}

Stage::Stage(float width, float height) : width_(width), height_(height) {
    livingStages().push_back(this);
}

Stage::~Stage() {
    std::erase(livingStages(), this);
    // The objects that outlive their stage hear nothing more until they listen again.
    for (auto& list : broadcastLists_)
        for (DisplayObject* object : list.objects)
            if (object) object->broadcastStage_ = nullptr;
}

void Stage::broadcast(EventType type) {
    BroadcastList& list = broadcastLists_[broadcastIndex(type)];
    // A counter, not a flag: a listener may broadcast the same type again, and only the outermost
    // call may sweep the list.
    list.sending++;
    // Only those registered before the broadcast began hear it.
    std::size_t count = list.objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read afresh by index each time: listeners may append, which can reallocate the vector,
        // or null out entries not yet reached.
        DisplayObject* object = list.objects[i];
        if (!object) continue;
        // Keeps the object alive while its own listeners run, even if one drops the last other
        // reference.
        auto held = object->weak_from_this().lock();
        Event event{type};
        event.target = object;
        object->invokeListeners(event);
    }
    if (--list.sending == 0) sweepBroadcastList(list, type);
}

void Stage::tickFrame() {
    tickClips_.clear();
    // Clips are gathered before any moves, because entering a frame changes the child lists being
    // walked. Clips built during the tick are therefore not advanced in it, while one removed by
    // an earlier clip still is.
    for (const auto& child : children())
        collectClips(*child, tickClips_);
    // The cast relies on hasTimeline() being true for MovieClips alone.
    for (auto& clip : tickClips_)
        static_cast<MovieClip&>(*clip).advancePlayhead();
    // Let go before the listeners run, so that a clip one of them removes goes at once.
    tickClips_.clear();
    broadcast(EventType::EnterFrame);
}

void Stage::activate() {
    broadcast(EventType::Activate);
}

void Stage::deactivate() {
    broadcast(EventType::Deactivate);
}

bool Stage::keyDown(KeyCode key) {
    Event event{EventType::KeyDown};
    event.keyCode = key;
    dispatchEvent(event);
    return event.isDefaultPrevented();
}

bool Stage::wantsHandCursor() const {
    const std::shared_ptr<DisplayObject> hovered = hoverTarget_.lock();
    // Climbs the parents, so art inside a button shows the hand too. Both flags must be set on the
    // same object.
    for (const DisplayObject* o = hovered.get(); o; o = o->parent())
        if (o->buttonMode && o->useHandCursor) return true;
    return false;
}

DisplayObject* Stage::objectAt(Point stagePoint) {
    DisplayObject* hit = hitTarget(globalToLocal(stagePoint));
    // Empty space belongs to the stage, so callers always get a target.
    return hit ? hit : this;
}

void Stage::sendPointer(EventType type, DisplayObject* target, Point p) {
    Event event{type};
    event.stageX = p.x;
    event.stageY = p.y;
    target->dispatchEvent(event);
}

namespace {

void sendHoverNotice(DisplayObject* target, EventType type, Point p) {
    Event event{type};
    event.stageX = p.x;
    event.stageY = p.y;
    target->dispatchEvent(event);
}

}  // namespace

void Stage::updateHover(DisplayObject* now, Point p) {
    DisplayObject* old = hoverTarget_.lock().get();
    // A stage not owned by a shared_ptr has an empty weak_from_this(), so a flag remembers that it
    // was the one hovered.
    if (!old && hoverIsStage_) old = this;
    if (old == now) return;
    auto keepOld = old ? old->weak_from_this().lock() : nullptr;
    if (old) {
        sendHoverNotice(old, EventType::MouseOut, p);
        // Climbs only to the nearest ancestor holding both objects. Going from A to B inside the
        // same box sends RollOut to A and RollOver to B, and neither loop reaches the box.
        for (DisplayObject* o = old; o && !holds(o, now); o = o->parent())
            sendHoverNotice(o, EventType::RollOut, p);
    }
    if (now) {
        sendHoverNotice(now, EventType::MouseOver, p);
        for (DisplayObject* o = now; o && !holds(o, old); o = o->parent())
            sendHoverNotice(o, EventType::RollOver, p);
    }
    hoverTarget_ = now ? now->weak_from_this() : std::weak_ptr<DisplayObject>();
    hoverIsStage_ = now == this;
}

void Stage::pointerDown(float stageX, float stageY, int pointerId) {
    // While one pointer is down, others are ignored until it is released.
    if (activePointer_ >= 0 && pointerId != activePointer_) return;
    activePointer_ = pointerId;
    pointer_ = {stageX, stageY};
    DisplayObject* target = objectAt(pointer_);
    // Hover listeners run before MouseDown and may remove the target; this reference keeps it
    // alive until the end.
    auto keep = target->weak_from_this().lock();
    updateHover(target, pointer_);
    pressTarget_ = target->weak_from_this();
    pressIsStage_ = target == this;
    sendPointer(EventType::MouseDown, target, pointer_);
}

void Stage::pointerMove(float stageX, float stageY, int pointerId) {
    // With no pointer down any id may move, which is how hovering works without a press.
    if (activePointer_ >= 0 && pointerId != activePointer_) return;
    pointer_ = {stageX, stageY};
    DisplayObject* target = objectAt(pointer_);
    auto keep = target->weak_from_this().lock();
    updateHover(target, pointer_);
    sendPointer(EventType::MouseMove, target, pointer_);
}

void Stage::pointerUp(float stageX, float stageY, int pointerId) {
    // A release without a press, or from another pointer, is dropped.
    if (activePointer_ < 0 || pointerId != activePointer_) return;
    activePointer_ = -1;
    pointer_ = {stageX, stageY};
    DisplayObject* target = objectAt(pointer_);
    auto keep = target->weak_from_this().lock();
    DisplayObject* pressed = pressTarget_.lock().get();
    if (!pressed && pressIsStage_) pressed = this;
    // The press is taken and cleared before any event goes out, so a press begun by a listener is
    // not wiped afterwards.
    pressTarget_.reset();
    pressIsStage_ = false;
    updateHover(target, pointer_);
    sendPointer(EventType::MouseUp, target, pointer_);
    // A click needs press and release on the same object; dragging off before letting go gives
    // only MouseUp.
    if (pressed == target) sendPointer(EventType::Click, target, pointer_);
}

}  // namespace rt
