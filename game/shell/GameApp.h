#pragma once

#include <memory>

#include "runtime/core/AppDefinition.h"
#include "runtime/display/Stage.h"

namespace kv {

class Kivaro;

// The game as every host runs it (the program, the game tests, the benchmarks): its name and
// its root, the shell, made with the portal the host hands over.
rt::AppDefinition gameApp();

// The shell on `stage`, once the host has made it; null before.
std::shared_ptr<Kivaro> shellOn(const rt::Stage& stage);

}  // namespace kv
