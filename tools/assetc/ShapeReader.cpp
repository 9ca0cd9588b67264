/*
 * Reads the shapes inside a group into coloured polygons. ShapeWalker goes down the tree with a
 * copy of the inherited state for each child, so siblings do not affect one another; outline gives
 * the contours, and addFill resolves the colour, applies the transform and appends to fills in
 * document order. Errors go to file_.fail, and the code after those calls relies on it not
 * returning.
 */
#include "tools/assetc/ShapeReader.h"

#include <cstring>
#include <string>

#include "tools/assetc/NumberList.h"
#include "tools/assetc/PathFlattener.h"
#include "tools/assetc/Style.h"
#include "tools/assetc/Transform.h"

namespace assetc {
namespace {

struct Inherited {
    rt::Matrix transform;
    // Black is SVG's initial fill, used when neither the element nor a group around it names one.
    std::string fill = "#000000";
    double fillOpacity = 1;
    double opacity = 1;
};

class ShapeWalker {
  public:
    ShapeWalker(const SourceFile& file) : file_(file) {}

    void walk(const pugi::xml_node& parent, const Inherited& inherited) {
        for (auto child : parent.children()) {
            // A hidden group is skipped with everything in it, so nothing below it is checked for
            // errors either.
            if (child.type() != pugi::node_element || isDisplayNone(child)) continue;
            Inherited state = inherited;
            auto transform = parseTransform(child.attribute("transform").value());
            if (!transform) file_.fail(child, "transform cannot be read");
            // Matrix products do not commute: the parent's transform has to stay on the left of
            // the child's.
            state.transform = inherited.transform * *transform;
            if (auto fill = styleProperty(child, "fill")) state.fill = *fill;
            state.fillOpacity *= number(child, "fill-opacity");
            state.opacity *= number(child, "opacity");
            // Groups must be caught before outline, which refuses tags it does not know.
            if (std::strcmp(child.name(), "g") == 0) {
                walk(child, state);
            } else if (auto contours = outline(child)) {
                addFill(child, state, *contours);
            }
        }
    }

    // What the shape group itself hands down: its fill, not its placement or opacity.
    Inherited fromGroup(const pugi::xml_node& group) {
        Inherited start;
        if (auto fill = styleProperty(group, "fill")) start.fill = *fill;
        start.fillOpacity = number(group, "fill-opacity");
        return start;
    }

    std::vector<ShapeFill> fills;

  private:
    // A missing property counts as 1, which leaves a product unchanged. The text must hold exactly
    // one number, so "50%" is an error.
    double number(const pugi::xml_node& element, const char* property) {
        auto text = styleProperty(element, property);
        if (!text) return 1;
        auto values = parseNumberList(*text);
        if (!values || values->size() != 1)
            file_.fail(element, std::string(property) + " is not a number");
        return (*values)[0];
    }

    // A missing attribute reads as 0, so a caller that must tell the two apart has to look at the
    // attribute itself. A unit, as in "10px", is an error.
    double attr(const pugi::xml_node& element, const char* name) {
        auto a = element.attribute(name);
        if (!a) return 0;
        auto values = parseNumberList(a.value());
        if (!values || values->size() != 1)
            file_.fail(element, std::string(name) + "=\"" + a.value() + "\" is not a number");
        return (*values)[0];
    }

    // No value means an element that draws nothing, such as a title; unknown tags and unreadable
    // data fail instead.
    std::optional<std::vector<Contour>> outline(const pugi::xml_node& e) {
        std::string tag = e.name();
        if (tag == "circle") {
            double r = attr(e, "r");
            return std::vector<Contour>{ellipseContour(attr(e, "cx"), attr(e, "cy"), r, r)};
        }
        if (tag == "ellipse")
            return std::vector<Contour>{
                ellipseContour(attr(e, "cx"), attr(e, "cy"), attr(e, "rx"), attr(e, "ry"))};
        if (tag == "rect") {
            double rx = attr(e, "rx"), ry = attr(e, "ry");
            // One radius given alone serves for both: rx 4 without ry gives 4 and 4. With neither,
            // both stay 0 and the corners are square.
            if (!e.attribute("rx")) rx = ry;
            if (!e.attribute("ry")) ry = rx;
            return std::vector<Contour>{roundedRectContour(
                attr(e, "x"), attr(e, "y"), attr(e, "width"), attr(e, "height"), rx, ry)};
        }
        if (tag == "polygon" || tag == "polyline") {
            auto values = parseNumberList(e.attribute("points").value());
            if (!values || values->size() % 2 != 0) file_.fail(e, "points cannot be read");
            Contour c;
            for (size_t i = 0; i + 1 < values->size(); i += 2)
                c.push_back({float((*values)[i]), float((*values)[i + 1])});
            // A polyline gets the same outline as a polygon, since a fill closes it anyway.
            return std::vector<Contour>{c};
        }
        if (tag == "path") {
            auto contours = flattenPathData(e.attribute("d").value());
            if (!contours) file_.fail(e, "path data cannot be read");
            return contours;
        }
        if (tag == "title" || tag == "desc" || tag == "metadata" || tag == "defs")
            return std::nullopt;
        file_.fail(e, "a shape holds only circle, ellipse, rect, polygon, polyline, path and <g>");
    }

    std::uint32_t fillColor(const pugi::xml_node& element, const std::string& fill) {
        // The id lies between "url(#" and the bracket: in "url(#a)" the bracket is at 6, so one
        // character is taken from position 5.
        if (fill.starts_with("url(#"))
            return gradientColor(element, fill.substr(5, fill.find(')') - 5));
        auto color = parseColor(fill);
        if (!color)
            file_.fail(element, "fill \"" + fill + "\" is not a colour this compiler reads");
        return *color;
    }

    // A gradient fill counts as its first stop's colour; shapes are for masks and hit areas.
    std::uint32_t gradientColor(const pugi::xml_node& element, const std::string& id) {
        auto gradient = file_.document().find_node([&](const pugi::xml_node& n) {
            return std::strcmp(n.attribute("id").value(), id.c_str()) == 0;
        });
        // A gradient without stops of its own is followed through its reference to another. The
        // limit of 8 ends references that run in a circle.
        for (int hops = 0; gradient && hops < 8; ++hops) {
            if (auto stop = gradient.child("stop")) {
                auto color = styleProperty(stop, "stop-color");
                if (auto parsed = color ? parseColor(*color) : std::nullopt) return *parsed;
                // Once a gradient has a stop, the search ends there: an unreadable first colour is
                // an error, and later stops are not tried.
                break;
            }
            std::string href = gradient.attribute("xlink:href").value();
            if (href.empty()) href = gradient.attribute("href").value();
            if (!href.starts_with("#")) break;
            gradient = file_.document().find_node([&](const pugi::xml_node& n) {
                // Comparing from position 1 leaves out the "#", so "#a" matches the id a.
                return href.compare(1, std::string::npos, n.attribute("id").value()) == 0;
            });
        }
        file_.fail(element, "fill refers to gradient #" + id + " that has no readable colour");
    }

    void addFill(const pugi::xml_node& element, const Inherited& state,
                 std::vector<Contour>& contours) {
        // Unfilled shapes leave before the colour is resolved, so "none" does not reach the colour
        // parser.
        if (state.fill == "none" || contours.empty()) return;
        ShapeFill fill;
        fill.color = fillColor(element, state.fill);
        fill.alpha = state.fillOpacity * state.opacity;
        // The transform comes after flattening, so the number of segments follows the
        // untransformed size: a circle of radius 1 has 16 points however much a group enlarges it.
        for (auto& contour : contours) {
            for (auto& p : contour)
                p = state.transform.apply(p);
            // Contours with fewer than three points are dropped, and a shape left with none adds
            // no fill. Moving is fine because the list is a temporary of walk.
            if (contour.size() >= 3) fill.contours.push_back(std::move(contour));
        }
        if (!fill.contours.empty()) fills.push_back(std::move(fill));
    }

    const SourceFile& file_;
};

}  // namespace

std::vector<ShapeFill> readShapeFills(const SourceFile& file, const pugi::xml_node& group) {
    ShapeWalker walker(file);
    // The walk starts at the group's children, so the transform and opacity that fromGroup leaves
    // out do not reach the shapes.
    walker.walk(group, walker.fromGroup(group));
    return std::move(walker.fills);
}

}  // namespace assetc
