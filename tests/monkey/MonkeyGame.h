#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hosts/HeadlessHost.h"
#include "runtime/automation/Script.h"

namespace kv {
class Kivaro;
}

namespace monkey {

// What went wrong, and where: `kind` names the invariant ("screens", "bounds", "gate", "exit",
// "way-on"), `message` says what was seen.
struct Failure {
    std::string kind;
    std::string message;
};

// One run of the real game, started as `kivaro --headless --seed S` starts it (the art, the
// sounds, the virtual clock), driven one script command at a time. After every frame it looks
// at the invariants; the first one broken is kept.
class MonkeyGame {
  public:
    // With `gate`, the grown-up's gate stands before every web page, as in a store build.
    MonkeyGame(std::uint64_t seed, bool gate);
    ~MonkeyGame();

    // Runs one command; waits run frame by frame. A broken invariant ends the game's usefulness:
    // failure() then stays set.
    void run(const rt::automation::Command& command);
    const std::optional<Failure>& failure() const { return failure_; }
    bool exited() const { return host_->exitRequested(); }

    rt::Stage& stage() { return host_->stage(); }
    kv::Kivaro& shell() { return *shell_; }
    rt::HeadlessHost& host() { return *host_; }
    long frames() const { return host_->core().frame(); }

    // The screen up now, as the game state and, for a level, its number ("game:3"); "+panel"
    // while the welcome screen's settings panel is open, "+dropdown" while the police level's
    // drop-down is out, "+pad" once its signature pad is up, "+gate" while the gate is up.
    std::string screenKey() const;
    // The screen object up now (or the one a transition reveals): it changes when the player
    // gets elsewhere, also from one level to a new one.
    const void* screenIdentity() const;

    // One more invariant, for the monkey's own tests: a message when it is broken.
    static inline std::function<std::optional<std::string>(MonkeyGame&)> extraInvariant;

  private:
    void checkFrame();
    void checkScreens();
    void checkBounds();
    void checkLinks();
    void fail(const std::string& kind, const std::string& message);

    std::unique_ptr<rt::HeadlessHost> host_;
    std::shared_ptr<kv::Kivaro> shell_;
    std::optional<Failure> failure_;
    bool gate_ = false;
    bool gatePassed_ = false;
    std::string stateBeforeCommand_;
};

// Display objects, tweens and sound channels a game may hold at once; more means something
// grows without end. The celebration's confetti alone may hold 2,000 pieces, each a clip with
// its own tween.
inline constexpr std::size_t kMaxLiveObjects = 20000;
inline constexpr std::size_t kMaxTweens = 2500;
inline constexpr int kMaxChannels = 32;

}  // namespace monkey
