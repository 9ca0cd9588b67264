#pragma once

#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// An object that holds children, drawn back to front in child order (index 0 at the back).
// Adding a child that has a parent moves it. Indices out of range are ignored, never a crash.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer() { isContainer_ = true; }
    ~DisplayObjectContainer() override;

    bool mouseChildren = true;

    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, int index);
    // Removes `child` if it is a child here; gives it back (null when it was not).
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    void setChildIndex(DisplayObject* child, int index);
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    DisplayObjectPtr getChildAt(int index) const;
    DisplayObjectPtr getChildByName(const std::string& childName) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // Whether `object` is this container or anywhere inside it, as Flash's contains.
    bool contains(const DisplayObject* object) const;

    Rect localBounds() const override;
    bool isInteractive() const override { return true; }

    // The object a pointer at `local` (this container's space) targets: the innermost
    // interactive object under it, honouring visible, masks, mouseEnabled and mouseChildren.
    // Null when nothing here takes the pointer.
    DisplayObject* hitTarget(Point local) const;

    // How many clips with a timeline are inside, at any depth: the stage's tick walks only
    // where there are some.
    int timelinesInside() const { return timelinesInside_; }

  private:
    void adopt(const DisplayObjectPtr& child, int index);
    // `child` came (+1) or went (-1): its clips with a timeline count here and above.
    void countTimelinesOf(const DisplayObject& child, int sign);
    std::vector<DisplayObjectPtr> children_;
    int timelinesInside_ = 0;
};

inline DisplayObjectContainer* DisplayObject::asContainer() {
    return isContainer_ ? static_cast<DisplayObjectContainer*>(this) : nullptr;
}
inline const DisplayObjectContainer* DisplayObject::asContainer() const {
    return isContainer_ ? static_cast<const DisplayObjectContainer*>(this) : nullptr;
}

// A plain interactive holder, as Flash's Sprite.
class Sprite : public DisplayObjectContainer {};

}  // namespace rt
