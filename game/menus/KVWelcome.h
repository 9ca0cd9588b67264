#pragma once

#include "game/shell/Screen.h"

namespace kv {

class KVWelcome : public Screen {
  public:
    using Screen::Screen;
};

}  // namespace kv
