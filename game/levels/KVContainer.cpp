/*
 * Builds the level for the current level number and relays seven kinds of mouse and frame events
 * to it, one handler per kind. init sets step_ and then registers the handlers; removeListeners
 * undoes both, silencing and emptying the level before letting go of it. Each handler checks step_
 * first, so events that arrive with no level in place do nothing.
 */
#include "game/levels/KVContainer.h"

#include <utility>

#include "game/levels/LevelTable.h"
#include "game/shell/Kivaro.h"

namespace kv {

namespace {

using Handler = void (KVContainer::*)(rt::Event&);

}  // namespace

KVContainer::KVContainer() {
    className = "KVContainer";
}

// Looks exactly two parents up: a level whose container is not itself a direct child of the shell
// gets null.
Kivaro* KVStep::grandparentShell() const {
    rt::DisplayObject* container = parent();
    return container ? asShell(container->parent()) : nullptr;
}

void KVContainer::init() {
    step_ = createLevel(Kivaro::CURRENT_LEVEL);
    if (step_) {
        // Attached before its own init runs, so the level already has its parent there and
        // grandparentShell can reach the shell if the container is on it.
        addChild(step_);
        step_->init();
    }
    addListeners();
}

void KVContainer::addListeners() {
    // shared_from_this needs a container already owned by a shared_ptr, so this cannot be called
    // from the constructor.
    auto self = std::static_pointer_cast<KVContainer>(shared_from_this());
    const std::pair<rt::EventType, Handler> handlers[] = {
        {rt::EventType::MouseDown, &KVContainer::onDown},
        {rt::EventType::Click, &KVContainer::onClk},
        {rt::EventType::EnterFrame, &KVContainer::onEnter},
        {rt::EventType::MouseMove, &KVContainer::onMove},
        {rt::EventType::MouseOut, &KVContainer::onOut},
        {rt::EventType::MouseUp, &KVContainer::onUp},
        {rt::EventType::RollOut, &KVContainer::onRoll},
    };
    // A type that already has a listener is skipped, so a second call does not make the level
    // receive each event twice.
    for (const auto& [type, handler] : handlers)
        if (!hasEventListener(type)) addEventListener(type, self, handler);
}

// The order matters: loop sounds are stopped through step_, and stopAll walks the level's
// children, so both must come before the children are removed and step_ is reset. With no level
// left, a repeated call only removes listeners.
void KVContainer::removeListeners() {
    stopLoopSounds();
    for (auto type : {rt::EventType::MouseDown, rt::EventType::Click, rt::EventType::EnterFrame,
                      rt::EventType::MouseMove, rt::EventType::MouseOut, rt::EventType::MouseUp,
                      rt::EventType::RollOut})
        removeEventListeners(type, this);
    if (!step_) return;
    stopAll(*step_);
    while (step_->numChildren() > 0)
        step_->removeChildAt(0);
    removeChild(step_.get());
    step_.reset();
}

// Stops the node's own clip, then goes down depth first. A child with children of its own is
// handled by recursion, an empty movie clip is stopped on the spot, and a child that is no
// container is passed over.
void KVContainer::stopAll(rt::DisplayObject& node) {
    if (auto* clip = dynamic_cast<rt::MovieClip*>(&node)) clip->stop();
    rt::DisplayObjectContainer* container = node.asContainer();
    if (!container) return;
    auto children = container->children();  // the children as they were when this began
    for (auto& child : children) {
        rt::DisplayObjectContainer* inner = child->asContainer();
        if (!inner) continue;
        if (inner->numChildren() > 0) {
            stopAll(*child);
        } else if (auto* clip = dynamic_cast<rt::MovieClip*>(inner)) {
            clip->stop();
        }
    }
}

void KVContainer::stopLoopSounds() {
    if (step_) step_->removeLoopSounds();
}

void KVContainer::onDown(rt::Event& e) {
    // The level sees the press before prevx and prevy are updated, so during its onDown they still
    // hold the previous press, in the container's own coordinates.
    if (step_) step_->onDown(e);
    rt::Point local = globalToLocal({e.stageX, e.stageY});
    prevx = local.x;
    prevy = local.y;
}

void KVContainer::onClk(rt::Event& e) {
    if (step_) step_->onClk(e);
}
void KVContainer::onMove(rt::Event& e) {
    if (step_) step_->onMove(e);
}
void KVContainer::onEnter(rt::Event& e) {
    if (step_) step_->onEnter(e);
}
void KVContainer::onOut(rt::Event& e) {
    if (step_) step_->onOut(e);
}
void KVContainer::onUp(rt::Event& e) {
    if (step_) step_->onUp(e);
}
void KVContainer::onRoll(rt::Event& e) {
    if (step_) step_->onRoll(e);
}

}  // namespace kv
