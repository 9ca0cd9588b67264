#pragma once

#include "game/shell/Screen.h"

namespace kv {

class KVCreditScreen : public Screen {
  public:
    using Screen::Screen;
};

}  // namespace kv
