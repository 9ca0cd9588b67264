/*
 * Reads and edits the presentation properties of SVG elements and turns colour and opacity text
 * into numbers. A style attribute is split into name and value pairs by declarations(), which both
 * the lookup and the removal use. The split parts are views into the attribute's own text, so they
 * must be used before that attribute changes. The typed readers return nothing for text they
 * cannot read, which keeps a bad value apart from an unset one.
 */
#include "tools/assetc/Style.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "tools/assetc/NumberList.h"

namespace assetc {
namespace {

std::string_view trim(std::string_view s) {
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

struct Declaration {
    std::string_view name;
    std::string_view value;
};

std::vector<Declaration> declarations(std::string_view style) {
    std::vector<Declaration> out;
    while (!style.empty()) {
        size_t end = std::min(style.find(';'), style.size());
        std::string_view item = style.substr(0, end);
        // The last item may lack a semicolon; end is then style.size(), and the min keeps the cut
        // within the text.
        style.remove_prefix(std::min(end + 1, style.size()));
        size_t colon = item.find(':');
        // Drops items with no colon, such as the empty one between the semicolons of
        // "fill:red;;opacity:1".
        if (colon == std::string_view::npos) continue;
        out.push_back({trim(item.substr(0, colon)), trim(item.substr(colon + 1))});
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> styleProperty(const pugi::xml_node& element, std::string_view name) {
    // A declaration in style wins even when its value is empty: "opacity:" returns an empty string
    // and the plain attribute is not consulted.
    for (const auto& d : declarations(element.attribute("style").value()))
        if (d.name == name) return std::string(d.value);
    auto attribute = element.attribute(std::string(name).c_str());
    if (attribute) return std::string(trim(attribute.value()));
    return std::nullopt;
}

void removeStyleProperties(pugi::xml_node element, std::initializer_list<std::string_view> names) {
    auto isRemoved = [&](std::string_view n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    };
    for (auto name : names)
        element.remove_attribute(std::string(name).c_str());
    auto style = element.attribute("style");
    if (!style) return;
    std::string kept;
    // Rebuilds the text from the declarations that stay, in their old order: removing fill from
    // "fill: red; opacity: 1" leaves "opacity:1". The views in d point into the current value, so
    // set_value must wait until the loop is done.
    for (const auto& d : declarations(style.value())) {
        if (isRemoved(d.name)) continue;
        if (!kept.empty()) kept += ';';
        kept.append(d.name).append(":").append(d.value);
    }
    style.set_value(kept.c_str());
}

bool isDisplayNone(const pugi::xml_node& element) {
    auto display = styleProperty(element, "display");
    return display && *display == "none";
}

std::optional<double> opacityOf(const pugi::xml_node& element) {
    auto text = styleProperty(element, "opacity");
    if (!text) return 1.0;
    auto values = parseNumberList(*text);
    // Demands exactly one number; out-of-range values are then clamped, so 1.7 counts as 1.
    if (!values || values->size() != 1) return std::nullopt;
    return std::clamp((*values)[0], 0.0, 1.0);
}

std::optional<std::uint32_t> parseColor(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text[0] == '#') {
        std::uint32_t value = 0;
        for (char c : text.substr(1)) {
            int digit = hexDigit(c);
            if (digit < 0) return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // Length is checked after the digits, so a long string may wrap value but is still
        // rejected here.
        if (text.size() == 7) return value;
        if (text.size() != 4) return std::nullopt;
        std::uint32_t r = (value >> 8) & 0xF, g = (value >> 4) & 0xF, b = value & 0xF;
        // Multiplying by 17 doubles a hex digit, as 0x8 * 17 = 0x88; #f80 becomes 0xFF8800.
        return (r * 17) << 16 | (g * 17) << 8 | (b * 17);
    }
    if (text.starts_with("rgb(") && text.ends_with(")")) {
        // Drops the four characters of "rgb(" and the closing bracket, five in all.
        auto values = parseNumberList(text.substr(4, text.size() - 5));
        if (!values || values->size() != 3) return std::nullopt;
        std::uint32_t out = 0;
        for (double v : *values)
            out = out << 8 | static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0));
        return out;
    }
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 8> kNames{{
        {"black", 0x000000},
        {"white", 0xFFFFFF},
        {"red", 0xFF0000},
        {"lime", 0x00FF00},
        {"green", 0x008000},
        {"blue", 0x0000FF},
        {"yellow", 0xFFFF00},
        {"gray", 0x808080},
    }};
    for (const auto& [name, value] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace assetc
