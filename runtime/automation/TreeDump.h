#pragma once

#include <nlohmann/json.hpp>

#include "runtime/display/DisplayObject.h"

namespace rt::automation {

// The display tree under `root` as JSON: for each object its name, class, kind, frame and
// label, position, scale, rotation, alpha, visibility, filters and bounds on the stage, and its
// children back to front. Unnamed art, shapes and bitmaps are left out to keep it readable.
nlohmann::json dumpTree(const DisplayObject& root);

}  // namespace rt::automation
