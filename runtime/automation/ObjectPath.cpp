/*
 * Turns a slash-separated path into an object and an object into a point to touch. Each name
 * starts a breadth-first search under the previous match, and that match is kept: a later failure
 * does not go back to try another object of the same name.
 */
#include "runtime/automation/ObjectPath.h"

#include <deque>
#include <sstream>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt::automation {

namespace {

DisplayObject* findBelow(DisplayObject& from, const std::string& name) {
    std::deque<DisplayObject*> queue{&from};
    while (!queue.empty()) {
        DisplayObject* current = queue.front();
        queue.pop_front();
        if (current != &from && current->name == name) return current;
        if (auto* container = current->asContainer()) {
            const auto& children = container->children();
            // Children are stored back to front, so queueing them in reverse makes the front-most
            // of two equal names win.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                queue.push_back(it->get());
        }
    }
    return nullptr;
}

std::string label(const DisplayObject& o) {
    if (!o.name.empty()) return o.name;
    if (!o.parent()) return "stage";
    return o.className.empty() ? "?" : o.className;
}

}  // namespace

Lookup findByPath(DisplayObject& root, const std::string& path) {
    Lookup result;
    result.searched = label(root);
    DisplayObject* at = &root;
    std::istringstream in(path);
    for (std::string name; std::getline(in, name, '/');) {
        if (name.empty()) continue;
        DisplayObject* found = findBelow(*at, name);
        if (!found) {
            result.missing = name;
            return result;
        }
        at = found;
        result.searched += "/" + name;
    }
    result.object = at;
    return result;
}

Point tapPoint(const DisplayObject& object) {
    Rect r = object.getBounds(nullptr);
    // Without an area there is no centre, so the object's own origin stands in.
    if (r.empty()) return object.localToGlobal({0, 0});
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace rt::automation
