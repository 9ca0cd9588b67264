#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace assetc {

// Reads numbers separated by spaces and commas ("1,2 3e1 -4.5-6" gives 1 2 30 -4.5 -6);
// nothing when something else is in the way.
std::optional<std::vector<double>> parseNumberList(std::string_view text);

// Reads one number at `pos` of `text`, skipping separators before it; moves `pos` past it.
std::optional<double> readNumber(std::string_view text, size_t& pos);

}  // namespace assetc
