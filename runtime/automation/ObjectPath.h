#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/geom/Geometry.h"

namespace rt::automation {

struct Lookup {
    DisplayObject* object = nullptr;  // null when not found
    std::string searched;             // the path of the last object found, e.g. "stage/holder"
    std::string missing;              // the name that was not found
};

// Finds an object by a path of instance names separated by '/'. Each name is looked for
// among everything under the object found for the name before it (the stage for the first),
// nearest first and, at the same depth, front-most first; invisible objects count too.
Lookup findByPath(DisplayObject& root, const std::string& path);

// The stage point a finger would touch to hit `object`: the centre of its bounds on the stage.
Point tapPoint(const DisplayObject& object);

}  // namespace rt::automation
