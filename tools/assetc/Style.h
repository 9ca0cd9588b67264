#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace assetc {

// A presentation property of `element`: from its style attribute when set there, else from the
// attribute of that name. Nothing when neither is set.
std::optional<std::string> styleProperty(const pugi::xml_node& element, std::string_view name);

// Removes presentation properties from both the style attribute and plain attributes.
void removeStyleProperties(pugi::xml_node element, std::initializer_list<std::string_view> names);

bool isDisplayNone(const pugi::xml_node& element);

// The element's own opacity (1 when unset); nothing when it is not a number.
std::optional<double> opacityOf(const pugi::xml_node& element);

// An SVG colour: #rgb, #rrggbb, rgb(r, g, b) or a basic colour name, as 0xRRGGBB.
std::optional<std::uint32_t> parseColor(std::string_view text);

}  // namespace assetc
