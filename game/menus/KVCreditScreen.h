#pragma once

#include "game/menus/InfoScreen.h"

namespace kv {

// The credits: who made the game, its fonts and sounds, and three logos that open the home
// pages of the publisher and its two game sites. The close button leads back to the welcome
// screen.
class KVCreditScreen : public InfoScreen {
  public:
    explicit KVCreditScreen(std::shared_ptr<const rt::Timeline> timeline);

  protected:
    void leave(Kivaro& shell) override;
};

}  // namespace kv
