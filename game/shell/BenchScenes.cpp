#include "game/shell/BenchScenes.h"

#include <memory>

#include "game/screens/Confetti.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "game/shell/Kivaro.h"
#include "runtime/display/Shape.h"

namespace kv {

namespace {

// The celebration screen on `root`, the shell; null before it opens.
KVFinalDressupOutput* celebrationOn(rt::DisplayObject& root) {
    Kivaro* shell = asShell(&root);
    return shell ? shell->outputScreen().get() : nullptr;
}

// Keeps the screen's shower from fading.
void holdCelebration(rt::DisplayObject& root) {
    if (KVFinalDressupOutput* screen = celebrationOn(root)) screen->canFalling = false;
}

// The same, with everything but the shower hidden.
void holdShowerAlone(rt::DisplayObject& root) {
    KVFinalDressupOutput* screen = celebrationOn(root);
    if (!screen) return;
    screen->canFalling = false;
    for (const auto& child : screen->children())
        child->visible = child == screen->confetti();
}

int livePieces(rt::DisplayObject& root) {
    KVFinalDressupOutput* screen = celebrationOn(root);
    return screen && screen->confetti() ? screen->confetti()->totalPieces_num : 0;
}

void openCelebration(rt::DisplayObject& root) {
    finishPoliceLook();
    if (Kivaro* shell = asShell(&root)) shell->createOutputScreen();
}

}  // namespace

void finishPoliceLook() {
    Kivaro::POLICE_PLAYED = true;
    Kivaro::CURRENT_LEVEL = 1;
    Kivaro::topCurrentLabel_Police = "fr_top2";
    Kivaro::capCurrentLabel_Police = "fr_cap1";
    Kivaro::topAdjColor_Police = 120;
    // A wavy line across the signature pad, as a child's finger draws one.
    auto signature = std::make_shared<rt::Shape>();
    signature->graphics.lineStyle(8, 0x1919FF);
    signature->graphics.moveTo(150, 500);
    for (int x = 150; x <= 330; x += 6)
        signature->graphics.lineTo(static_cast<float>(x),
                                   500 + 20 * static_cast<float>((x / 30) % 2 ? 1 : -1));
    if (Kivaro::signatureMC) Kivaro::signatureMC->addChild(signature);
}

std::map<std::string, rt::BenchScene> benchScenes() {
    return {{"celebration", {openCelebration, holdCelebration, livePieces}},
            {"shower", {openCelebration, holdShowerAlone, livePieces}}};
}

}  // namespace kv
