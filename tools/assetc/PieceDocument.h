#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace assetc {

// Plain artwork is drawn in a canvas that maps user units one to one onto pixels at scale 1,
// with room around the origin for art that reaches past the stage.
constexpr double kCanvasOrigin = -4096;
constexpr double kCanvasSize = 8192;

// How much of an enclosing group a piece of artwork takes along when it is drawn on its own.
enum class Enclosing {
    Wrapper,   // an unnamed group inside the owner: everything, transform and opacity too
    Frame,     // a clip's frame group: everything but its display (hidden frames still count)
    Owner,     // the named group whose content this is: its styles and clip, not its placement
    Ancestor,  // a named group further out: inherited styles only
};

struct EnclosingGroup {
    pugi::xml_node group;
    Enclosing role;
    bool operator==(const EnclosingGroup&) const = default;
};

// One element of a run of plain artwork, with the groups it sits in below its owner.
struct RunElement {
    std::vector<EnclosingGroup> enclosing;
    pugi::xml_node element;
};

// Writes a standalone SVG document that draws exactly the run, in its owner's space, with the
// source file's definitions (gradients, clip paths, styles) and namespaces.
std::string pieceDocument(const pugi::xml_node& sourceRoot,
                          const std::vector<pugi::xml_node>& resources,
                          const std::vector<RunElement>& run);

}  // namespace assetc
