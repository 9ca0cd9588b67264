#pragma once

#include "game/shell/Screen.h"

namespace kv {

class KVFinalDressupOutput : public Screen {
  public:
    using Screen::Screen;
};

}  // namespace kv
