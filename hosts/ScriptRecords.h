#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

class AppCore;

// What a script's `screenshot` and `dump` lines leave behind, the same from every host: each
// file is written whole or not at all (no cut-off file stays behind).

// The display tree, the app's fields and the log, as a dump writes them, at clock `nowMs`.
nlohmann::json appSnapshot(AppCore& core, double nowMs);

// Writes `snapshot` to `file`; false with the reason in `error`.
bool writeDump(const std::string& file, const nlohmann::json& snapshot, std::string& error);

// Writes straight RGBA `pixels` of `width` x `height` as a PNG; false with the reason.
bool writePicture(const std::string& file, int width, int height,
                  const std::vector<std::uint8_t>& pixels, std::string& error);

}  // namespace rt
