/*
 * Sorts event types into those that bubble and those that do not, and gives each its name as text.
 */
#include "runtime/events/Event.h"

namespace rt {

bool eventBubbles(EventType type) {
    switch (type) {
        case EventType::MouseDown:
        case EventType::MouseUp:
        case EventType::Click:
        case EventType::MouseMove:
        case EventType::MouseOut:
        case EventType::MouseOver:
        case EventType::Added:
        case EventType::Removed:
            return true;
        default:
            return false;
    }
}

const char* eventTypeName(EventType type) {
    // The enum's value is the index, so these names must keep the order of EventType; MouseUp,
    // value 1, gives "mouseUp".
    static const char* const names[kEventTypeCount] = {
        "mouseDown",        "mouseUp",  "click",      "mouseMove", "mouseOut", "rollOut",
        "mouseOver",        "rollOver", "enterFrame", "added",     "removed",  "addedToStage",
        "removedFromStage", "keyDown",  "activate",   "deactivate"};
    int i = static_cast<int>(type);
    return i >= 0 && i < kEventTypeCount ? names[i] : "unknown";
}

}  // namespace rt
