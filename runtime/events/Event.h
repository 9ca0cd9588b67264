#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace rt {

class DisplayObject;

enum class EventType : std::uint8_t {
    MouseDown,         // press
    MouseUp,           // release
    Click,             // press and release on the same object
    MouseMove,         // move
    MouseOut,          // the pointer left an object (bubbles)
    RollOut,           // the pointer left an object and all it holds (does not bubble)
    MouseOver,         // the pointer came onto an object (bubbles)
    RollOver,          // the pointer came onto an object and all it holds (does not bubble)
    EnterFrame,        // frame tick, sent to every listener wherever its object is
    Added,             // added to a container (bubbles)
    Removed,           // about to be removed from a container (bubbles)
    AddedToStage,      // the object joined the stage's tree (sent to each object of the subtree)
    RemovedFromStage,  // the object is about to leave the stage's tree
    KeyDown,           // a key; see KeyCode
    Activate,          // the app came to the foreground
    Deactivate,        // the app went to the background
};
constexpr int kEventTypeCount = static_cast<int>(EventType::Deactivate) + 1;

bool eventBubbles(EventType type);
const char* eventTypeName(EventType type);

enum class KeyCode : std::uint16_t { None = 0, Back = 1, Other = 2 };

struct Event {
    EventType type;
    bool bubbles = false;
    DisplayObject* target = nullptr;         // where the event was sent
    DisplayObject* currentTarget = nullptr;  // whose listeners run now
    float stageX = 0;                        // pointer position in stage units
    float stageY = 0;
    KeyCode keyCode = KeyCode::None;

    void stopPropagation() { propagationStopped = true; }
    void preventDefault() { defaultPrevented = true; }
    bool isDefaultPrevented() const { return defaultPrevented; }

    bool propagationStopped = false;
    bool defaultPrevented = false;
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

}  // namespace rt
