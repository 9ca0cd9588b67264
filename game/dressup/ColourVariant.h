#pragma once

#include <optional>

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace kv {

// The colours of the dress-up pieces. A colour variant is its base piece with the hue of the
// piece's drawing, the child `objMC` of the slot's current frame, turned by a fixed angle;
// nothing else of the colour changes. The dress-up level and the celebration screen turn
// pieces with these same functions, so a look shows the same colours on both.

// The colour target of the frame the slot shows now, or null when that frame has none.
rt::DisplayObject* colourTarget(rt::MovieClip& slot);

// Makes the hue turn by `hue` degrees the target's only filter.
void applyHue(rt::DisplayObject& target, int hue);
// Leaves the target with no filter: base colours.
void removeHue(rt::DisplayObject& target);

// Shows the slot's current piece turned by `hue`, or in base colours for none. A slot whose
// current frame has no colour target is left as it is.
void showHue(rt::MovieClip& slot, std::optional<int> hue);

}  // namespace kv
