#pragma once

#include <array>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// The root of the display list: 480 x 800 stage units by default. It turns pointer, key and
// lifecycle input into events and ticks frames. One pointer drives it: the first touch down;
// other touches are ignored until that one lifts.
class Stage : public DisplayObjectContainer {
  public:
    explicit Stage(float width = 480, float height = 800);
    ~Stage() override;

    float stageWidth() const { return width_; }
    float stageHeight() const { return height_; }
    int frameRate = 30;

    void pointerDown(float stageX, float stageY, int pointerId = 0);
    void pointerMove(float stageX, float stageY, int pointerId = 0);
    void pointerUp(float stageX, float stageY, int pointerId = 0);
    // Sends a key to the stage's listeners; true when one of them suppressed its default.
    bool keyDown(KeyCode key);
    void activate();
    void deactivate();

    // One logical frame: every playing clip on the stage moves its playhead, then every
    // frame-tick listener runs, in the order they first registered. Listeners registered
    // during the tick first run on the next one.
    void tickFrame();

    Point pointerPosition() const { return pointer_; }
    // Whether the mouse should show the hand: the object under it, or one that holds it, is in
    // button mode with the hand cursor on.
    bool wantsHandCursor() const;
    bool pointerIsDown() const { return activePointer_ >= 0; }
    // The innermost interactive object at a stage point (the stage itself when nothing else).
    DisplayObject* objectAt(Point stagePoint);

    // Frame ticks and lifecycle notices go to every object listening for them, on the display
    // list or not, but only from its own stage: the one it is on, else the stage of the running
    // app (rt::env()), else the stage made last. An object that joins another stage's display
    // list hears that stage from then on. Objects register here through addEventListener.
    static void registerBroadcastListener(DisplayObject* object, EventType type);
    // Makes the listening objects in `subtree`, just put on this stage, hear this stage.
    void claimBroadcastListeners(DisplayObject& subtree);

  private:
    friend void forgetBroadcastListener(DisplayObject* object);

    // Objects listening for frame ticks and lifecycle notices, per kind, in the order they first
    // registered. An object that goes away leaves a null behind, swept after the next broadcast.
    struct BroadcastList {
        std::vector<DisplayObject*> objects;
        int sending = 0;
    };

    void addBroadcastListener(DisplayObject* object, EventType type);
    void dropBroadcastListener(DisplayObject* object);
    void sweepBroadcastList(BroadcastList& list, EventType type);
    void sendPointer(EventType type, DisplayObject* target, Point p);
    void updateHover(DisplayObject* now, Point p);
    void broadcast(EventType type);

    float width_;
    float height_;
    Point pointer_;
    int activePointer_ = -1;
    // Pointer targets are held weakly; the stage itself (often not held by a shared_ptr) is
    // remembered by a flag.
    std::weak_ptr<DisplayObject> pressTarget_;
    bool pressIsStage_ = false;
    std::weak_ptr<DisplayObject> hoverTarget_;
    bool hoverIsStage_ = false;
    std::array<BroadcastList, 3> broadcastLists_;
    // The clips of the tick under way, kept from tick to tick so that a tick makes no room.
    std::vector<std::shared_ptr<DisplayObject>> tickClips_;
};

// Called by a display object as it goes away, so no broadcast reaches it after.
void forgetBroadcastListener(DisplayObject* object);

}  // namespace rt
