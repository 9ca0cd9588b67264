#pragma once

#include <memory>
#include <optional>

#include "game/dressup/PhotoCapture.h"
#include "game/screens/Confetti.h"
#include "game/shell/Screen.h"

namespace kv {

// The celebration of the finished police look: the baby dressed as the player left it on
// Done, in front of the chosen background, with the player's signature at half size. After 10
// frames the eyes come alive; at frame 15 the confetti starts and the replay and settings
// buttons slide in; on the 150th frame of the shower it fades out over a second. The settings
// drop-down holds home, the board and the camera. Every visit builds a new screen from the
// look and the signature kept on the shell.
class KVFinalDressupOutput : public Screen {
  public:
    explicit KVFinalDressupOutput(std::shared_ptr<const rt::Timeline> timeline);

    // Attaches the click, press and frame handlers (each kind once).
    void init() override;
    // Detaches them and removes a confetti that is still falling, pieces and tweens with it.
    void remove() override;

    // The shower the screen rains down.
    static ConfettiSettings confettiSettings();

    // Frame counts of the screen's timeline.
    static constexpr int kEyesFrame = 10;
    static constexpr int kConfettiFrame = 15;
    static constexpr int kShowerFrames = 150;

    bool canPick = false;
    bool canShow = true;
    int showCntr = 0;
    bool canFalling = false;
    int fallingCntr = 0;
    bool canRemoveSettingOpts = false;

    const std::shared_ptr<Confetti>& confetti() const { return confetti_; }
    const std::shared_ptr<rt::MovieClip>& neloPolice() const { return neloPolice_; }

  private:
    void showFinalOutput();
    void showFinal_Police();
    void applyHues();
    void addConfetti();
    void slideButtonsIn();
    void fadeConfetti();
    void dropConfetti();

    void onEnter(rt::Event& event);
    void onClick(rt::Event& event);
    void onPress(rt::Event& event);
    void leave(void (Kivaro::*next)());
    void openSettings();
    void closeSettings();
    void takePhoto();

    std::shared_ptr<KVFinalDressupOutput> self();

    std::shared_ptr<rt::MovieClip> outputMC_;
    std::shared_ptr<rt::MovieClip> neloPolice_;
    std::shared_ptr<rt::DisplayObject> btnReplay_;
    std::shared_ptr<rt::DisplayObject> btnSetting_;
    std::shared_ptr<rt::DisplayObject> nlwLogo_;
    std::shared_ptr<Confetti> confetti_;
    std::shared_ptr<rt::MovieClip> settingOptions_;
    // While the drop-down is open, for its camera.
    std::optional<PhotoBuffers> photoBuffers_;
    std::shared_ptr<rt::MovieClip> settingHome_;
};

}  // namespace kv
