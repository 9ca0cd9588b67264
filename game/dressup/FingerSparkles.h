#pragma once

#include "runtime/display/DisplayObjectContainer.h"

namespace kv {

// The sparkles that trail a finger dragged over the dress-up level: each move makes one, which
// spins, drifts and fades out in half a second. Sparkles never take the pointer.
void spawnSparkle(rt::DisplayObjectContainer& level, float stageX, float stageY);

}  // namespace kv
