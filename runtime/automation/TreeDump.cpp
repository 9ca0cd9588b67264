/*
 * Walks the display list from one object down and builds a nested JSON node for each object it
 * keeps. The common fields come first; filters, mask, bounds, clip and container fields are added
 * only where they apply, so a reader must expect those keys to be absent.
 */
#include "runtime/automation/TreeDump.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace rt::automation {

namespace {

const char* kindOf(const DisplayObject& o) {
    // The order matters: a Stage or MovieClip that is also a container would be reported as
    // "Sprite" if asContainer() were asked first.
    if (dynamic_cast<const Stage*>(&o)) return "Stage";
    if (dynamic_cast<const MovieClip*>(&o)) return "MovieClip";
    if (o.asContainer()) return "Sprite";
    if (dynamic_cast<const Shape*>(&o)) return "Shape";
    if (dynamic_cast<const Image*>(&o)) return "Image";
    if (dynamic_cast<const Bitmap*>(&o)) return "Bitmap";
    return "DisplayObject";
}

nlohmann::json filtersOf(const DisplayObject& o) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& f : o.filters) {
        // Filters of other types are passed over, so the array can be shorter than the object's
        // own list.
        if (const auto* blur = std::get_if<BlurFilter>(&f)) {
            out.push_back({{"type", "blur"}, {"blurX", blur->blurX}, {"blurY", blur->blurY}});
        } else if (const auto* matrix = std::get_if<ColorMatrixFilter>(&f)) {
            out.push_back({{"type", "colorMatrix"}, {"matrix", matrix->matrix}});
        }
    }
    return out;
}

}  // namespace

nlohmann::json dumpTree(const DisplayObject& o) {
    nlohmann::json node = {{"name", o.name},
                           {"class", o.className},
                           {"type", kindOf(o)},
                           {"x", o.x},
                           {"y", o.y},
                           {"scaleX", o.scaleX},
                           {"scaleY", o.scaleY},
                           {"rotation", o.rotation()},
                           {"alpha", o.alpha},
                           {"visible", o.visible},
                           {"mouseEnabled", o.mouseEnabled}};
    if (!o.filters.empty()) node["filters"] = filtersOf(o);
    if (o.isMask()) node["isMask"] = true;
    // Just the name, which may be empty; the mask's own node appears only where the display list
    // holds it.
    if (o.mask()) node["mask"] = o.mask()->name;
    Rect b = o.getBounds(nullptr);
    if (!b.empty()) node["bounds"] = {b.x, b.y, b.width, b.height};
    if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) {
        node["frame"] = clip->currentFrame();
        node["label"] = clip->currentLabel();
        node["totalFrames"] = clip->totalFrames();
        node["playing"] = clip->isPlaying();
    }
    if (const auto* container = o.asContainer()) {
        node["mouseChildren"] = container->mouseChildren;
        nlohmann::json children = nlohmann::json::array();
        // An unnamed container is kept because named objects may lie below it; an unnamed object
        // that is no container is dropped. The test applies to children, so the object passed in
        // is dumped either way.
        for (const auto& child : container->children())
            if (child->asContainer() || !child->name.empty()) children.push_back(dumpTree(*child));
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace rt::automation
