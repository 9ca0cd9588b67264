/*
 * Turns the hue of a dress-up piece by putting a colour filter on the drawing inside its slot, or
 * takes the filter off again.
 */
#include "game/dressup/ColourVariant.h"

#include "runtime/color/AdjustColor.h"
#include "runtime/display/MovieClip.h"

namespace kv {

rt::DisplayObject* colourTarget(rt::MovieClip& slot) {
    return slot.getChildByName("objMC").get();
}

void applyHue(rt::DisplayObject& target, int hue) {
    // Replaces the list, so turns do not add up: 30 and then 60 shows 60, not 90.
    target.filters = {rt::ColorMatrixFilter{rt::adjustColor(0, 0, 0, static_cast<float>(hue))}};
}

void removeHue(rt::DisplayObject& target) {
    target.filters.clear();
}

void showHue(rt::MovieClip& slot, std::optional<int> hue) {
    rt::DisplayObject* target = colourTarget(slot);
    if (!target) return;
    if (hue) {
        applyHue(*target, *hue);
    } else {
        removeHue(*target);
    }
}

}  // namespace kv
