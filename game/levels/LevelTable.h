#pragma once

#include <memory>

namespace kv {

class KVStep;

// A new level for a profession's level number (1 to 13), or null for any other number.
std::shared_ptr<KVStep> createLevel(int levelNumber);

}  // namespace kv
