#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "hosts/HeadlessHost.h"
#include "runtime/automation/Script.h"
#include "support/TempFolder.h"

namespace soak {

// What the game holds once a whole game is over and the welcome screen is up again.
struct Figures {
    int game = 0;
    double rssMb = 0;         // the process's resident memory
    double heapMb = 0;        // the bytes its heap holds
    std::size_t objects = 0;  // live display objects
    std::size_t tweens = 0;   // tweens and delayed calls not yet ended
};

// Whole games one after another in one run of the real game, headless, each played as
// --autoplay plays one (welcome, board, police level, signature, celebration with a photo,
// Replay, home), its photo saved to a folder of its own and deleted after each game.
class Soak {
  public:
    explicit Soak(std::uint64_t seed = 7);
    ~Soak();

    // Plays the next whole game and measures; false with the reason in `error` when a step of
    // the game was not reached.
    bool playGame(Figures& figures, std::string& error);

  private:
    testing_support::TempFolder gallery_;
    std::unique_ptr<rt::HeadlessHost> host_;
    std::vector<rt::automation::Command> game_;
    int played_ = 0;
};

// The resident memory of this process, in megabytes.
double residentMb();

}  // namespace soak
