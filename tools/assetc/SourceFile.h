#pragma once

#include <string>

#include <pugixml.hpp>

#include "tools/assetc/Diagnostics.h"
#include "tools/assetc/Model.h"

namespace assetc {

// One class SVG, parsed, with what it takes to point at its elements in messages.
class SourceFile {
  public:
    // Reads and parses `path`; `shownPath` is how messages name it. Throws AssetFailure.
    SourceFile(const std::string& path, std::string shownPath);

    const pugi::xml_document& document() const { return document_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const std::string& shownPath() const { return shownPath_; }

    // The instance name that Inkscape gives the group ("" for none), under whatever prefix the
    // file binds to Inkscape's namespace.
    std::string label(const pugi::xml_node& element) const;
    bool isNamedGroup(const pugi::xml_node& element) const;

    int lineOf(const pugi::xml_node& element) const;
    // "<g> 'hairMC'", "<path> #path12" or "<rect>".
    std::string describe(const pugi::xml_node& element) const;
    SourceRef ref(const pugi::xml_node& element) const;
    [[noreturn]] void fail(const pugi::xml_node& element, const std::string& problem) const;

  private:
    std::string shownPath_;
    std::string text_;
    pugi::xml_document document_;
    std::string labelAttribute_ = "inkscape:label";
};

}  // namespace assetc
