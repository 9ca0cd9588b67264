/*
 * Reads numbers from text with from_chars, which ignores the locale. One reader takes the next
 * number and moves the caller's position past it, skipping spaces and commas freely; the other
 * builds a strict list on top, where one bad item refuses the whole text.
 */
#include "tools/assetc/NumberList.h"

#include <cctype>
#include <charconv>

namespace assetc {

std::optional<double> readNumber(std::string_view text, size_t& pos) {
    while (pos < text.size() &&
           (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ','))
        ++pos;
    if (pos >= text.size()) return std::nullopt;
    size_t start = pos;
    if (text[pos] == '+') ++start, ++pos;  // from_chars takes no plus sign
    double value = 0;
    auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (ec != std::errc()) {
        pos = start;
        return std::nullopt;
    }
    pos = static_cast<size_t>(end - text.data());
    return value;
}

std::optional<std::vector<double>> parseNumberList(std::string_view text) {
    std::vector<double> values;
    size_t pos = 0;
    bool afterComma = false;  // a comma stands only between two numbers
    auto skipSpaces = [&] {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
    };
    while (true) {
        skipSpaces();
        if (pos >= text.size()) {
            if (afterComma) return std::nullopt;
            // Empty or blank text ends here at once with an empty list.
            return values;
        }
        // Caught here because readNumber would skip commas: "1,,2" is refused, while "1 2" and
        // "1-2" both give two numbers.
        if (text[pos] == ',') return std::nullopt;
        auto value = readNumber(text, pos);
        if (!value) return std::nullopt;
        values.push_back(*value);
        skipSpaces();
        afterComma = pos < text.size() && text[pos] == ',';
        if (afterComma) ++pos;
    }
}

}  // namespace assetc
