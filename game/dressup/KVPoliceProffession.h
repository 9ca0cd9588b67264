#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/dressup/DressUpGates.h"
#include "game/dressup/OutfitModel.h"
#include "game/dressup/PickFeedback.h"
#include "game/levels/KVStep.h"

namespace kv {

class ItemPanels;
class SettingsDropDown;
class SignaturePad;

// The police level, where the child dresses the baby. The baby stands in the middle in front
// of a park; the panel at the bottom offers the categories and then their items; a pick puts
// the item on the baby and, when the look changed, rewards it with a sparkle and a baby voice.
// Settings and Random sit on the left, Done and Reset on the right. Done keeps the look on the
// shell for the celebration screen.
class KVPoliceProffession : public KVStep {
  public:
    explicit KVPoliceProffession(std::shared_ptr<const rt::Timeline> timeline);
    ~KVPoliceProffession() override;

    void init() override;
    void onDown(rt::Event& event) override;
    void onUp(rt::Event& event) override;
    void onClk(rt::Event& event) override;
    void onMove(rt::Event& event) override;
    void onEnter(rt::Event& event) override;

    // Back to the default background, when a police background is up.
    void addDefaultBG();

    // What Done leads to: the signature pad, where the child signs the look.
    void openSignaturePad();
    // The camera button of the drop-down: a photo of the look.
    void takePhoto();

    DressUpGates gates;
    // The entrance: frames are counted while canShow is set, and at kEntranceFrames the side
    // buttons come in.
    bool canShow = true;
    int showCntr = 0;
    // The instance name of the object pressed last.
    std::string strrr;
    // The signature pad once Done has opened it (the finger sparkles stop then).
    std::shared_ptr<rt::MovieClip> signature;

    const OutfitModel& outfit() const { return *outfit_; }
    const std::string& currentSelection() const;
    const PickFeedback& feedback() const { return feedback_; }
    const std::shared_ptr<ItemPanels>& panels() const { return panels_; }
    const std::shared_ptr<SettingsDropDown>& dropDown() const { return dropDown_; }
    const std::shared_ptr<rt::MovieClip>& baby() const { return baby_; }
    const std::shared_ptr<SignaturePad>& signaturePad() const { return signaturePad_; }

    static constexpr int kEntranceFrames = 15;
    // Finger sparkles come only above the panel.
    static constexpr float kSparkleMaxY = 680;

  private:
    void appearBtns();
    void randomEffect();
    void pickItem(const std::string& key);
    void onRandom();
    void onReset();
    void onDone();
    void leave(bool toWelcome);
    // Shows on the baby what the outfit holds: each slot on its label, each colour target in
    // its hue.
    void showOutfit();
    void showBackground();
    void onStageRelease(rt::Event& event);
    void registerState();
    bool pressStartsNoSparkles() const;

    std::optional<OutfitModel> outfit_;
    PickFeedback feedback_;
    std::shared_ptr<ItemPanels> panels_;
    std::shared_ptr<SettingsDropDown> dropDown_;
    std::shared_ptr<SignaturePad> signaturePad_;
    std::shared_ptr<rt::MovieClip> baby_;
    std::shared_ptr<rt::MovieClip> bgMC;
    std::shared_ptr<rt::DisplayObject> defaultBG1;  // the layout's piece of the park, until a
                                                    // police background replaces it
    std::shared_ptr<rt::MovieClip> defaultBG;       // the park put back after a police one
    std::shared_ptr<rt::MovieClip> policeBG;
    bool fingerDown_ = false;
};

}  // namespace kv
