#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/assets/AssetLibrary.h"
#include "runtime/display/MovieClip.h"

namespace policeart {

// The game's compiled asset library at scale 1, loaded once per test program.
const rt::AssetLibrary& library();

// A new clip of `className`; a failed expectation and null when the library has no such class.
std::shared_ptr<rt::MovieClip> make(const std::string& className);

// A new clip of `className` and its direct child `name`; the child is null (with a failed
// expectation) when either is missing. The owner keeps the child in its place.
struct Part {
    std::shared_ptr<rt::MovieClip> owner;
    rt::DisplayObjectPtr child;
};
Part partOf(const std::string& className, const std::string& name);

// The direct child `name` of `parent` as a clip, or null.
std::shared_ptr<rt::MovieClip> clipChild(const rt::DisplayObjectContainer& parent,
                                         const std::string& name);

// Everything inside `root`, at any depth, parents before their children.
std::vector<rt::DisplayObject*> descendants(const rt::DisplayObjectContainer& root);

// Whether `object` is a button: a clip that keeps its inner parts out of the pointer.
bool isButton(const rt::DisplayObject* object);

// The bounds of `object` in the space of its ancestor `space`.
rt::Rect boundsIn(const rt::DisplayObject& object, const rt::DisplayObject& space);

// What `object` shows, as text: every atlas picture inside it and where it stands in the space
// of `object`. Two objects that look the same give the same text.
std::string lookOf(const rt::DisplayObjectContainer& object);

// A failed expectation for every two of `looks` (name, lookOf) that look the same.
void expectAllDifferent(const std::vector<std::pair<std::string, std::string>>& looks);

// Whether `outer` holds all of `inner`.
bool encloses(const rt::Rect& outer, const rt::Rect& inner);

// Whether `a` and `b` share no area.
bool apart(const rt::Rect& a, const rt::Rect& b);

// What the pointer reports at the centre of `object`, asked of its ancestor `space`: the
// object's own name for a button that takes the tap, something else when a neighbour covers it.
std::string nameUnderCentre(const rt::DisplayObject& object,
                            const rt::DisplayObjectContainer& space);

}  // namespace policeart
