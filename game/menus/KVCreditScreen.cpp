#include "game/menus/KVCreditScreen.h"

#include <string>

#include "game/menus/MenuLinks.h"
#include "game/shell/Kivaro.h"

namespace kv {

KVCreditScreen::KVCreditScreen(std::shared_ptr<const rt::Timeline> timeline)
    : InfoScreen(std::move(timeline), "btnClose") {
    // Each logo shows the hand and opens its page in a new browser window by itself, whatever
    // the screen does; the credits stay where they are.
    for (const char* logo : {"ourURL", "zlmURL", "nlwURL"}) {
        auto clip = getChildByName(logo);
        if (!clip) continue;
        clip->buttonMode = true;
        clip->addEventListener(rt::EventType::Click, [logoName = std::string(logo)](rt::Event&) {
            openCreditLogo(logoName);
        });
    }
}

void KVCreditScreen::leave(Kivaro& shell) {
    shell.removeCreditScreen();
}

}  // namespace kv
