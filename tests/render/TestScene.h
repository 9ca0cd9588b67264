#pragma once
#include <memory>
#include "runtime/display/Stage.h"
namespace rt::testing {
std::shared_ptr<Stage> makeTestScene();
}
