#include "tests/render/TestScene.h"
namespace rt::testing {
std::shared_ptr<Stage> makeTestScene() {
    return std::make_shared<Stage>();
}
}  // namespace rt::testing
