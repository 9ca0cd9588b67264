/*
 * Loads an SVG file, parses it, and turns elements of the tree into the file, line and name shown
 * in error messages. The constructor keeps the raw text beside the tree, because a line is found
 * by counting newlines up to an element's offset in that text. It also settles which attribute
 * holds a group's label, and label(), isNamedGroup() and describe() depend on that choice.
 * Unreadable input, broken XML and a wrong root element all end in AssetFailure.
 */
#include "tools/assetc/SourceFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace assetc {
namespace {

constexpr const char* kInkscapeNamespace = "http://www.inkscape.org/namespaces/inkscape";

}  // namespace

SourceFile::SourceFile(const std::string& path, std::string shownPath)
    : shownPath_(std::move(shownPath)) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetFailure({shownPath_, 0, "", "cannot be read"});
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text_ = buffer.str();
    // Spaces between the spans of a text are text too.
    auto parsed = document_.load_buffer(text_.data(), text_.size(),
                                        pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        int line = static_cast<int>(std::count(text_.begin(), text_.begin() + parsed.offset, '\n'));
        throw AssetFailure({shownPath_, line + 1, "",
                            std::string("is not well-formed XML: ") + parsed.description()});
    }
    if (std::strcmp(root().name(), "svg") != 0) fail(root(), "the root element must be <svg>");
    for (auto attribute : root().attributes()) {
        std::string name = attribute.name();
        // With xmlns:ink bound to the namespace, substr(6) leaves "ink" and the attribute becomes
        // "ink:label". Bindings below the root are not looked at; with none on the root, the
        // default name stays.
        if (name.starts_with("xmlns:") && std::strcmp(attribute.value(), kInkscapeNamespace) == 0)
            labelAttribute_ = name.substr(6) + ":label";
    }
}

std::string SourceFile::label(const pugi::xml_node& element) const {
    return element.attribute(labelAttribute_.c_str()).value();
}

bool SourceFile::isNamedGroup(const pugi::xml_node& element) const {
    // Tests that the attribute exists, so a group with an empty label still counts.
    return std::strcmp(element.name(), "g") == 0 && element.attribute(labelAttribute_.c_str());
}

int SourceFile::lineOf(const pugi::xml_node& element) const {
    auto offset = element.offset_debug();
    // pugixml gives a negative offset when the position is unknown; 0 then means no line, since
    // real ones start at 1.
    if (offset < 0 || static_cast<size_t>(offset) > text_.size()) return 0;
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + offset, '\n'));
}

std::string SourceFile::describe(const pugi::xml_node& element) const {
    std::string out = std::string("<") + element.name() + ">";
    std::string name = label(element);
    if (!name.empty()) return out + " '" + name + "'";
    if (auto id = element.attribute("id")) return out + " #" + id.value();
    return out;
}

SourceRef SourceFile::ref(const pugi::xml_node& element) const {
    return {shownPath_, lineOf(element), describe(element)};
}

void SourceFile::fail(const pugi::xml_node& element, const std::string& problem) const {
    throw AssetFailure({shownPath_, lineOf(element), describe(element), problem});
}

}  // namespace assetc
