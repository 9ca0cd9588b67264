#pragma once

#include "game/menus/InfoScreen.h"

namespace kv {

// How to play, in pictures: pick a job, dress the baby, sign the look, celebrate and take a
// photo. The back button leads back to the welcome screen.
class KVInstructions : public InfoScreen {
  public:
    explicit KVInstructions(std::shared_ptr<const rt::Timeline> timeline);

  protected:
    void leave(Kivaro& shell) override;
};

}  // namespace kv
