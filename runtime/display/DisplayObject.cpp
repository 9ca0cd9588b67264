#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Below this size a float has a fractional part or is a whole number; from it on, fmod.
constexpr float kExactTurnsBelow = 16777216.0f;  // 2^24

// The remainder of a division by 360, exactly what fmod gives, without fmod's loop over the
// bits: a tween turns a piece every frame. Below 2^24 degrees the quotient in double truncates
// to the right whole number of turns (a float is never closer to a multiple of 360 than a part
// in 2^24 of itself, a double's division is off by a part in 2^53) and taking those turns off is
// exact; a remainder of 0 keeps the sign of the degrees, as fmod's does.
float remainderOfTurns(float degrees) {
    if (std::abs(degrees) >= kExactTurnsBelow) return std::fmod(degrees, 360.0f);
    const double turns = std::trunc(double(degrees) / 360.0);
    const float rest = float(double(degrees) - 360.0 * turns);
    return rest == 0 ? std::copysign(0.0f, degrees) : rest;
}

float normalizedDegrees(float degrees) {
    if (degrees >= -180.0f && degrees <= 180.0f) return degrees;  // kept as it is
    if (!std::isfinite(degrees)) return 0;
    float d = remainderOfTurns(degrees);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

BlurFilter* firstBlur(FilterList& filters) {
    for (auto& f : filters)
        if (auto* blur = std::get_if<BlurFilter>(&f)) return blur;
    return nullptr;
}

}  // namespace

struct DisplayObject::ListenerRecord {
    EventType type;
    ListenerId id;
    bool hasOwner;
    std::weak_ptr<const void> owner;
    const void* ownerKey;
    Listener fn;
    bool removed = false;

    bool alive() const { return !removed && (!hasOwner || !owner.expired()); }
};

namespace {
std::size_t liveObjectCount = 0;
}  // namespace

std::size_t DisplayObject::liveCount() {
    return liveObjectCount;
}

DisplayObject::DisplayObject() {
    ++liveObjectCount;
}

DisplayObject::~DisplayObject() {
    --liveObjectCount;
    if (mask_) mask_->maskUsers_--;
    if (broadcastStage_) forgetBroadcastListener(this);
}

void DisplayObject::setRotation(float degrees) {
    rotation_ = normalizedDegrees(degrees);
    // Both at once: one reduction of the angle instead of two, the same values as std::sin
    // and std::cos give (the C library's own sincosf, in glibc and in Emscripten's).
    sincosf(rotation_ * kDegreesToRadians, &sin_, &cos_);
}

float DisplayObject::blurX() const {
    auto* blur = firstBlur(const_cast<FilterList&>(filters));
    return blur ? blur->blurX : 0.0f;
}

float DisplayObject::blurY() const {
    auto* blur = firstBlur(const_cast<FilterList&>(filters));
    return blur ? blur->blurY : 0.0f;
}

void DisplayObject::setBlurX(float amount) {
    if (auto* blur = firstBlur(filters)) {
        blur->blurX = amount;
    } else {
        filters.push_back(BlurFilter{amount, 0});
    }
}

void DisplayObject::setBlurY(float amount) {
    if (auto* blur = firstBlur(filters)) {
        blur->blurY = amount;
    } else {
        filters.push_back(BlurFilter{0, amount});
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> newMask) {
    if (newMask.get() == this) return;
    if (mask_) mask_->maskUsers_--;
    mask_ = std::move(newMask);
    if (mask_) mask_->maskUsers_++;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return top;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void DisplayObject::cacheInverseScale() const {
    constexpr float huge = 3.0e38f;
    inverseOf_ = {scaleX, scaleY};
    inverseScale_ = {scaleX != 0 ? 1.0f / scaleX : huge, scaleY != 0 ? 1.0f / scaleY : huge};
}

Matrix DisplayObject::localMatrix() const {
    return {cos_ * scaleX, sin_ * scaleX, -sin_ * scaleY, cos_ * scaleY, x, y};
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return globalMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return globalMatrix().inverted().apply(p);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toSpace = globalMatrix();
    if (space) toSpace = space->globalMatrix().inverted() * toSpace;
    return toSpace.transformRect(localBounds());
}

float DisplayObject::width() const {
    Rect r = localMatrix().transformRect(localBounds());
    return r.empty() ? 0.0f : r.width;
}

float DisplayObject::height() const {
    Rect r = localMatrix().transformRect(localBounds());
    return r.empty() ? 0.0f : r.height;
}

void DisplayObject::setWidth(float w) {
    Rect own = localBounds();
    if (own.empty() || own.width <= 0) return;
    float current = width();
    if (current <= 0) {
        scaleX = w / own.width;
    } else {
        scaleX *= w / current;
    }
}

void DisplayObject::setHeight(float h) {
    Rect own = localBounds();
    if (own.empty() || own.height <= 0) return;
    float current = height();
    if (current <= 0) {
        scaleY = h / own.height;
    } else {
        scaleY *= h / current;
    }
}

bool DisplayObject::hitTestOwn(Point local) const {
    return localBounds().contains(local);
}

bool DisplayObject::hitsContent(Point local) const {
    const DisplayObjectContainer* container = asContainer();
    if (!container) return hitTestOwn(local);
    for (const auto& child : container->children()) {
        if (!child->visible || child->isMask()) continue;
        Point inChild = child->parentToLocal(local);
        if (child->mask() && !child->mask()->hitTestPoint(child->localToGlobal(inChild))) continue;
        if (child->hitsContent(inChild)) return true;
    }
    return false;
}

bool DisplayObject::hitTestPoint(Point stagePoint) const {
    if (mask_ && !mask_->hitTestPoint(stagePoint)) return false;
    return hitsContent(globalToLocal(stagePoint));
}

// ---- Events ----

ListenerId DisplayObject::addEventListener(EventType type, std::weak_ptr<const void> owner,
                                           Listener fn) {
    static ListenerId nextId = 1;
    const void* key = owner.lock().get();
    auto record = std::make_shared<ListenerRecord>(
        ListenerRecord{type, nextId++, key != nullptr, std::move(owner), key, std::move(fn)});
    listeners_.push_back(record);
    if (type == EventType::EnterFrame || type == EventType::Activate ||
        type == EventType::Deactivate) {
        Stage::registerBroadcastListener(this, type);
    }
    return record->id;
}

ListenerId DisplayObject::addEventListener(EventType type, Listener fn) {
    return addEventListener(type, std::weak_ptr<const void>(), std::move(fn));
}

void DisplayObject::removeEventListener(EventType type, ListenerId id) {
    std::erase_if(listeners_, [&](const auto& r) {
        bool match = r->type == type && r->id == id;
        if (match) r->removed = true;
        return match;
    });
}

void DisplayObject::removeEventListeners(EventType type, const void* owner) {
    std::erase_if(listeners_, [&](const auto& r) {
        bool match = r->type == type && r->hasOwner && r->ownerKey == owner;
        if (match) r->removed = true;
        return match;
    });
}

void DisplayObject::removeAllEventListeners() {
    for (auto& r : listeners_)
        r->removed = true;
    listeners_.clear();
}

bool DisplayObject::hasEventListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& r) { return r->type == type && r->alive(); });
}

void DisplayObject::invokeListeners(Event& event) {
    // Listeners added during the dispatch wait for the next event; removed ones stop at once.
    bool any = false;
    for (const auto& r : listeners_)
        any = any || r->type == event.type;
    if (!any) return;
    std::vector<std::shared_ptr<ListenerRecord>> snapshot;
    for (const auto& r : listeners_)
        if (r->type == event.type) snapshot.push_back(r);
    bool pruned = false;
    for (const auto& r : snapshot) {
        if (!r->alive()) {
            pruned = true;
            continue;
        }
        // Hold the owner for the length of the call so it cannot vanish underneath it.
        auto owner = r->owner.lock();
        event.currentTarget = this;
        r->fn(event);
    }
    if (pruned) std::erase_if(listeners_, [](const auto& r) { return !r->alive(); });
}

void DisplayObject::dispatchEvent(Event& event) {
    event.target = this;
    event.bubbles = eventBubbles(event.type);
    // The path is fixed before anyone runs, and held, so listeners may reshape the tree.
    std::vector<DisplayObject*> path;
    std::vector<std::shared_ptr<DisplayObject>> held;
    for (DisplayObject* o = this; o; o = event.bubbles ? o->parent_ : nullptr) {
        path.push_back(o);
        if (auto strong = o->weak_from_this().lock()) held.push_back(std::move(strong));
    }
    for (DisplayObject* o : path) {
        o->invokeListeners(event);
        if (event.propagationStopped) break;
    }
}

void DisplayObject::dispatchEvent(EventType type) {
    Event event{type};
    dispatchEvent(event);
}

}  // namespace rt
