/*
 * Builds a small SVG around a run of elements: a root with the source's namespaces and a fixed
 * canvas, the shared resources, then the elements inside trimmed copies of their groups. The run
 * is written in its given order, which keeps the painting order.
 */
#include "tools/assetc/PieceDocument.h"

#include <sstream>

#include "tools/assetc/Style.h"

namespace assetc {
namespace {

// Copies the group's name and attributes but no children; the role decides which placement and
// style attributes are taken off again.
pugi::xml_node copyGroup(pugi::xml_node parent, const EnclosingGroup& link) {
    pugi::xml_node copy = parent.append_child(link.group.name());
    for (auto attribute : link.group.attributes())
        copy.append_copy(attribute);
    switch (link.role) {
        case Enclosing::Wrapper:
            break;
        case Enclosing::Frame:
            removeStyleProperties(copy, {"display"});
            break;
        case Enclosing::Owner:
            copy.remove_attribute("transform");
            removeStyleProperties(copy, {"display", "opacity"});
            break;
        case Enclosing::Ancestor:
            copy.remove_attribute("transform");
            removeStyleProperties(copy, {"display", "opacity", "clip-path", "mask"});
            break;
    }
    return copy;
}

}  // namespace

std::string pieceDocument(const pugi::xml_node& sourceRoot,
                          const std::vector<pugi::xml_node>& resources,
                          const std::vector<RunElement>& run) {
    pugi::xml_document doc;
    pugi::xml_node svg = doc.append_child("svg");
    for (auto attribute : sourceRoot.attributes()) {
        std::string name = attribute.name();
        if (name == "xmlns" || name.starts_with("xmlns:")) svg.append_copy(attribute);
    }
    if (!svg.attribute("xmlns")) svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    std::ostringstream viewBox;
    viewBox << kCanvasOrigin << ' ' << kCanvasOrigin << ' ' << kCanvasSize << ' ' << kCanvasSize;
    svg.append_attribute("width") = kCanvasSize;
    svg.append_attribute("height") = kCanvasSize;
    // The view box has the same size as the picture, so user point (0, 0) falls on pixel (4096,
    // 4096).
    svg.append_attribute("viewBox") = viewBox.str().c_str();
    for (const auto& resource : resources)
        svg.append_copy(resource);

    // Consecutive elements in the same groups share one copy of those groups.
    std::vector<EnclosingGroup> openGroups;
    // Runs parallel to openGroups: entry i is the copy made of group i, so both are cut and
    // extended together. Groups are compared with those of the previous element alone; a group
    // returned to later gets a new copy.
    std::vector<pugi::xml_node> openCopies;
    for (const auto& item : run) {
        size_t common = 0;
        while (common < openGroups.size() && common < item.enclosing.size() &&
               openGroups[common] == item.enclosing[common])
            ++common;
        // Going from groups A, B to A, C leaves common at 1: B is dropped and C is copied inside
        // the open A.
        openGroups.resize(common);
        openCopies.resize(common);
        for (size_t i = common; i < item.enclosing.size(); ++i) {
            pugi::xml_node parent = openCopies.empty() ? svg : openCopies.back();
            openCopies.push_back(copyGroup(parent, item.enclosing[i]));
            openGroups.push_back(item.enclosing[i]);
        }
        (openCopies.empty() ? svg : openCopies.back()).append_copy(item.element);
    }
    std::ostringstream out;
    // Raw format adds no indentation or line breaks that could end up as white space in text.
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

}  // namespace assetc
