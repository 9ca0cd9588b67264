#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geom/Geometry.h"

namespace assetc {

// What a named group becomes in the game.
enum class Kind { Art, Clip, Button, Shape, Container, Instance };

const char* kindName(Kind kind);
// The kind of that name; Instance for a name no kind has.
Kind kindFromName(const std::string& name);

// The display properties a named child starts with.
struct Placement {
    std::string name;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;  // rotation in degrees
    double alpha = 1;
    bool visible = true;
    bool hasBlur = false;
    double blurX = 0, blurY = 0;
};

// One filled area of a vector shape, flattened to polygons in the shape's own space.
struct ShapeFill {
    std::uint32_t color = 0;  // 0xRRGGBB
    double alpha = 1;
    std::vector<std::vector<rt::Point>> contours;
};

// Where an element sits in its file, for messages.
struct SourceRef {
    std::string file;
    int line = 0;
    std::string element;
};

struct Frame;

// A clip's frames; art, buttons and containers have exactly one.
struct ClipContent {
    Kind kind = Kind::Art;
    bool autoplay = false;
    std::vector<Frame> frames;
};

// One child on a frame: a picture of plain artwork, or a named child.
struct Node {
    bool isPicture() const { return picture >= 0; }

    int picture = -1;  // index into the class's pieces for plain artwork
    Kind kind = Kind::Art;
    Placement placement;
    std::shared_ptr<ClipContent> content;  // art, clip, button, container
    std::vector<ShapeFill> fills;          // shape
    std::string className;                 // instance
    bool instanceIsButton = false;         // an instance drawn as a button
    SourceRef where;
};

struct Frame {
    std::string label;
    bool stop = false;
    std::vector<Node> children;
};

// A run of plain artwork, as a small SVG document of its own in the owner's space.
struct PieceSource {
    std::string svg;
    SourceRef where;
};

struct ClassDef {
    std::string name;
    std::string source;     // path relative to the assets folder, with '/'
    std::string shownPath;  // how messages name the file
    ClipContent content;
    std::vector<PieceSource> pieces;
};

}  // namespace assetc
