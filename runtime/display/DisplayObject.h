#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Filters.h"
#include "runtime/events/Event.h"
#include "runtime/geom/Geometry.h"

namespace rt {

class DisplayObjectContainer;
class Stage;

// The base of everything on the display list, after Flash's DisplayObject. Objects are held by
// shared_ptr; a parent owns its children and a child knows its parent by a plain pointer that
// the parent clears when it lets the child go.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
    // What the pointer's path reads for every object comes first, together in memory.
    float rotation_ = 0;
    float cos_ = 1;
    float sin_ = 0;
    int maskUsers_ = 0;

  protected:
    bool isContainer_ = false;  // set by containers, so asContainer() needs no virtual call
    bool hasTimeline_ = false;  // set by clips with a timeline, whose playhead the tick moves

  private:
    mutable Point inverseOf_{1, 1};     // the scale the cached inverse was made for
    mutable Point inverseScale_{1, 1};  // 1 / scale, or huge for a zero scale
    std::shared_ptr<DisplayObject> mask_;

  public:
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    // As Flash's Sprite: with buttonMode on, the mouse shows the hand over this object and all
    // it holds, unless useHandCursor is off.
    bool buttonMode = false;
    bool useHandCursor = true;
    // As Flash's cacheAsBitmap: the renderer draws this object and all it holds into a picture
    // at the display's resolution once and from then on shows that picture, one quad, until
    // something in it changes or it falls elsewhere on the display. For layers that stay still
    // while others move over them.
    bool cacheAsBitmap = false;
    // For a kept picture around this object: it changes on most frames (an animation), so the
    // picture leaves it out and it is drawn live in its place, with the positions, colours and
    // masks of the objects it lies in (not their blurs); what lies under and over it stays kept.
    bool changesEveryFrame = false;
    // As Flash's opaqueBackground: the object's bounds are filled with this colour (0xRRGGBB)
    // under what it draws. A kept picture with one is opaque, drawn without blending. It changes
    // what is drawn only, not what a finger hits.
    std::optional<std::uint32_t> opaqueBackground;

    DisplayObject();
    virtual ~DisplayObject();
    // Display objects alive now, on the display list or not (the soak and the monkey watch it
    // stay bounded).
    static std::size_t liveCount();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;       // instance name
    std::string className;  // library class it was made from ("" for plain objects)
    FilterList filters;
    std::optional<ColorTransform> colorTransform;

    // Rotation in degrees, kept within -180..180 as Flash keeps it.
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    // The first blur filter's amounts (0 when there is none); setting one adds a blur filter
    // when there is none yet.
    float blurX() const;
    float blurY() const;
    void setBlurX(float amount);
    void setBlurY(float amount);

    // Masking: only the parts of this object under the mask's shape are drawn and hit. The mask
    // is an object of its own, usually on the display list too; while it masks, it is not drawn.
    void setMask(std::shared_ptr<DisplayObject> mask);
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    bool isMask() const { return maskUsers_ > 0; }

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const;
    DisplayObject* root();
    void removeFromParent();

    Matrix localMatrix() const;   // to the parent's space
    Matrix globalMatrix() const;  // to the stage's space
    // A point of the parent's space in this object's own space (the inverse of localMatrix,
    // without building it: this runs for every object a pointer passes over).
    Point parentToLocal(Point p) const {
        if (scaleX != inverseOf_.x || scaleY != inverseOf_.y) cacheInverseScale();
        float dx = p.x - x, dy = p.y - y;
        return {(cos_ * dx + sin_ * dy) * inverseScale_.x,
                (cos_ * dy - sin_ * dx) * inverseScale_.y};
    }
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds of this object and all it holds, in its own space (Flash's getBounds(this)).
    virtual Rect localBounds() const { return {}; }
    // Bounds in the space of `space` (the stage when null), as Flash's getBounds.
    Rect getBounds(const DisplayObject* space) const;
    // Width and height in the parent's space; setting them scales.
    float width() const;
    float height() const;
    void setWidth(float w);
    void setHeight(float h);

    // Hit-testing. `hitTestOwn` tests this object's own content at a point of its own space
    // (pixels, geometry); containers test their children instead.
    virtual bool hitTestOwn(Point local) const;
    // Whether the point of stage space hits this object or anything it holds (Flash's
    // hitTestPoint with shapeFlag true).
    bool hitTestPoint(Point stagePoint) const;
    // Objects that can be the target of pointer events (sprites and clips). Art, shapes and
    // bitmaps are not: a hit on them targets the nearest interactive ancestor.
    virtual bool isInteractive() const { return false; }
    // This object as a container, or null (cheaper than a dynamic_cast on the pointer's path).
    DisplayObjectContainer* asContainer();
    const DisplayObjectContainer* asContainer() const;
    // A clip with a timeline: the stage's tick moves its playhead.
    bool hasTimeline() const { return hasTimeline_; }
    // Whether a point of this object's own space lies on anything visible it draws.
    bool hitsContent(Point local) const;

    // ---- Events ----
    // Adds a listener held by `owner` weakly: once the owner is gone the listener is never
    // called again and is dropped. A listener with no owner lives as long as this object.
    ListenerId addEventListener(EventType type, std::weak_ptr<const void> owner, Listener fn);
    ListenerId addEventListener(EventType type, Listener fn);
    // Convenience: a member function of a shared object, held weakly.
    template <class T>
    ListenerId addEventListener(EventType type, const std::shared_ptr<T>& owner,
                                void (T::*method)(Event&)) {
        std::weak_ptr<T> weak = owner;
        return addEventListener(type, std::weak_ptr<const void>(owner), [weak, method](Event& e) {
            if (auto self = weak.lock()) ((*self).*method)(e);
        });
    }
    void removeEventListener(EventType type, ListenerId id);
    // Removes every listener of `type` that `owner` registered.
    void removeEventListeners(EventType type, const void* owner);
    void removeAllEventListeners();
    // Whether a listener of `type` whose owner is still alive is attached here.
    bool hasEventListener(EventType type) const;
    // Sends the event here and, when it bubbles, up through the parents.
    void dispatchEvent(Event& event);
    void dispatchEvent(EventType type);

  protected:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend void forgetBroadcastListener(DisplayObject* object);
    void invokeListeners(Event& event);

  private:
    struct ListenerRecord;
    void cacheInverseScale() const;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* broadcastStage_ = nullptr;  // the stage whose frame ticks and notices this hears
    std::vector<std::shared_ptr<ListenerRecord>> listeners_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
