#pragma once

#include <memory>

#include "game/shell/Screen.h"

namespace kv {

// A still screen opened from the welcome screen's settings panel: pictures drawn in the art
// and one button that leads back to the welcome screen.
class InfoScreen : public Screen {
  public:
    // `backButton` is the name of the button that leads back.
    InfoScreen(std::shared_ptr<const rt::Timeline> timeline, const char* backButton);

    void init() override;
    void remove() override;

  protected:
    // Asks the shell to take this screen down and show the welcome screen again.
    virtual void leave(Kivaro& shell) = 0;

  private:
    void handleClick(rt::Event& event);
    const char* backButton_;
};

}  // namespace kv
