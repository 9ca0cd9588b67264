#pragma once

#include "game/shell/Screen.h"

namespace kv {

class KVInstructions : public Screen {
  public:
    using Screen::Screen;
};

}  // namespace kv
