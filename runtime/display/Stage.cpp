#include "runtime/display/Stage.h"

#include <algorithm>
#include <array>

#include "runtime/display/MovieClip.h"

namespace rt {

namespace {

// Objects listening for frame ticks and lifecycle notices, per kind, in the order they first
// registered. An object that goes away leaves a null behind, swept after the next broadcast.
struct BroadcastList {
    std::vector<DisplayObject*> objects;
    int sending = 0;
};

std::array<BroadcastList, 3>& broadcastLists() {
    static std::array<BroadcastList, 3> lists;
    return lists;
}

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

void collectClips(DisplayObject& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    DisplayObjectContainer* container = object.asContainer();
    if (!container) return;
    if (dynamic_cast<MovieClip*>(container))
        if (auto held = object.weak_from_this().lock()) out.push_back(std::move(held));
    for (const auto& child : container->children())
        collectClips(*child, out);
}

// Whether `ancestor` is `object` or holds it.
bool holds(const DisplayObject* ancestor, const DisplayObject* object) {
    const DisplayObjectContainer* container = ancestor ? ancestor->asContainer() : nullptr;
    return ancestor == object || (container && container->contains(object));
}

}  // namespace

void Stage::registerBroadcastListener(DisplayObject* object, EventType type) {
    int index = broadcastIndex(type);
    if (index < 0) return;
    auto& list = broadcastLists()[index].objects;
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

void forgetBroadcastListener(DisplayObject* object) {
    for (auto& list : broadcastLists())
        for (auto& entry : list.objects)
            if (entry == object) entry = nullptr;
    for (auto& list : broadcastLists())
        if (list.sending == 0) std::erase(list.objects, nullptr);
}

Stage::Stage(float width, float height) : width_(width), height_(height) {}

Stage::~Stage() = default;

void Stage::broadcast(EventType type) {
    BroadcastList& list = broadcastLists()[broadcastIndex(type)];
    list.sending++;
    // Only those registered before the broadcast began hear it.
    std::size_t count = list.objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        DisplayObject* object = list.objects[i];
        if (!object) continue;
        auto held = object->weak_from_this().lock();
        Event event{type};
        event.target = object;
        object->invokeListeners(event);
    }
    if (--list.sending == 0) {
        std::erase_if(list.objects,
                      [type](DisplayObject* o) { return !o || !o->hasEventListener(type); });
    }
}

void Stage::tickFrame() {
    std::vector<std::shared_ptr<DisplayObject>> clips;
    for (const auto& child : children())
        collectClips(*child, clips);
    for (auto& clip : clips)
        static_cast<MovieClip&>(*clip).advancePlayhead();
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
    for (const DisplayObject* o = hovered.get(); o; o = o->parent())
        if (o->buttonMode && o->useHandCursor) return true;
    return false;
}

DisplayObject* Stage::objectAt(Point stagePoint) {
    DisplayObject* hit = hitTarget(globalToLocal(stagePoint));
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
    if (!old && hoverIsStage_) old = this;
    if (old == now) return;
    auto keepOld = old ? old->weak_from_this().lock() : nullptr;
    if (old) {
        sendHoverNotice(old, EventType::MouseOut, p);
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
    if (activePointer_ >= 0 && pointerId != activePointer_) return;
    activePointer_ = pointerId;
    pointer_ = {stageX, stageY};
    DisplayObject* target = objectAt(pointer_);
    auto keep = target->weak_from_this().lock();
    updateHover(target, pointer_);
    pressTarget_ = target->weak_from_this();
    pressIsStage_ = target == this;
    sendPointer(EventType::MouseDown, target, pointer_);
}

void Stage::pointerMove(float stageX, float stageY, int pointerId) {
    if (activePointer_ >= 0 && pointerId != activePointer_) return;
    pointer_ = {stageX, stageY};
    DisplayObject* target = objectAt(pointer_);
    auto keep = target->weak_from_this().lock();
    updateHover(target, pointer_);
    sendPointer(EventType::MouseMove, target, pointer_);
}

void Stage::pointerUp(float stageX, float stageY, int pointerId) {
    if (activePointer_ < 0 || pointerId != activePointer_) return;
    activePointer_ = -1;
    pointer_ = {stageX, stageY};
    DisplayObject* target = objectAt(pointer_);
    auto keep = target->weak_from_this().lock();
    DisplayObject* pressed = pressTarget_.lock().get();
    if (!pressed && pressIsStage_) pressed = this;
    pressTarget_.reset();
    pressIsStage_ = false;
    updateHover(target, pointer_);
    sendPointer(EventType::MouseUp, target, pointer_);
    if (pressed == target) sendPointer(EventType::Click, target, pointer_);
}

}  // namespace rt
