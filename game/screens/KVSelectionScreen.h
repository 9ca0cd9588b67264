#pragma once

#include "game/shell/Screen.h"

namespace kv {

class KVSelectionScreen : public Screen {
  public:
    using Screen::Screen;
};

}  // namespace kv
