/*
 * Supplies the text of a scripted play-through, one command per line, grouped under named steps
 * that tap, wait and check values.
 */
#include "game/shell/AutoplayScript.h"

namespace kv {

// The steps depend on their order: the photo step taps btnCamera in the drop-down that the
// celebration step opened with btnSetting, and replay must bring back the container before home
// can leave it.
const std::string& autoplayScript() {
    // Built on the first call and kept, so every caller shares one string and the reference stays
    // valid.
    static const std::string script =
        R"(# The welcome screen: its title and buttons arrive, then Play.
step welcome
wait 150
expect Kivaro.screen welcome
tap btnPlay

step board
wait 75
expect Kivaro.screen selection
tap police

step level
wait 150
expect Kivaro.screen container
expect KVPoliceProffession.canPick true

# A top and a pair of trousers from their panels.
step picks
tap mc/opt3
wait 40
tap mc2/top2
wait 5
expect KVPoliceProffession.slots.topMC.label fr_top2
tap btnBack
wait 40
tap mc/opt4
wait 40
tap mc2/bottom2
wait 5
expect KVPoliceProffession.slots.bottomMC.label fr_bottom2

step random
tap btnRandom
wait 10

step done
tap btnDone
wait 25
expect KVPoliceProffession.canPick true

# A wave in blue and a line in red across the writing area.
step signature
tap color2
press 150 500
move 170 480
move 200 470
move 230 490
move 260 520
move 290 510
move 320 480
release 320 480
tap color8
press 160 540
move 220 545
move 300 535
release 300 535
wait 2
expect Kivaro.signed true

step next
tap btnNext

step celebration
wait 60
expect Kivaro.screen output
tap btnSetting
wait 15

step photo
tap btnCamera
wait 30
expect Kivaro.photoImageData true
wait 10

step replay
tap btnReplay
wait 150
expect Kivaro.screen container
expect KVPoliceProffession.canPick true

step home
tap btnSetting
wait 15
tap btnHome
wait 90
expect Kivaro.screen welcome
)";
    return script;
}

}  // namespace kv
