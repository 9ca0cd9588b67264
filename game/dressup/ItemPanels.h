#pragma once

#include <memory>
#include <string>

#include "game/dressup/DressUpGates.h"
#include "runtime/display/MovieClip.h"

namespace kv {

class StripScroller;

// The panel at the bottom of the dress-up level: first the strip of the ten categories; a
// category chosen lets it drop away and raises that category's strip of item buttons over its
// backdrop, with a back button that brings the categories back. Either strip is dragged and
// thrown sideways. The very first category panel of a run comes in scrolled far along and glides
// back to its start, to show that it scrolls; every later one comes in at its start.
class ItemPanels : public std::enable_shared_from_this<ItemPanels> {
  public:
    // `level` holds the panels, `backdrop` is its `subContainer`.
    ItemPanels(rt::DisplayObjectContainer& level, DressUpGates& gates,
               std::shared_ptr<rt::DisplayObject> backdrop);
    ItemPanels(const ItemPanels&) = delete;
    ItemPanels& operator=(const ItemPanels&) = delete;

    // The category panel comes in (after the side buttons, and at the end of a back).
    void appearPannel();
    // A release over a category option (the gates are the caller's to check).
    void chooseCategory(const rt::MovieClip& option);
    // The back button: the item panel drops, the category panel comes back at its start.
    void back();
    // Lets go of a drag in progress (the level is leaving).
    void cancelDrag();

    // The category label of the open, or last opened, item panel ("fr_top"); "" before any.
    const std::string& currentSelection() const { return currentSelection_; }
    // The holders that move: the category strip's and the item strip's (null while not shown).
    const std::shared_ptr<rt::Sprite>& categoryHolder() const { return mc_; }
    const std::shared_ptr<rt::Sprite>& itemHolder() const { return mc2_; }
    const std::shared_ptr<rt::MovieClip>& backButton() const { return backButton_; }

    static constexpr float kCreatedY = 850;
    static constexpr float kFirstPanelX = -720;  // where the first panel of a run starts across
    static constexpr float kCategoryRestY = 681.6f;
    static constexpr float kItemRestY = 700;
    static constexpr float kBackdropRestY = 681.6f;
    static constexpr float kGoneY = 836.6f;
    static constexpr float kBackButtonStartX = -30;
    static constexpr float kBackButtonY = 650;
    static constexpr float kBackButtonRestX = 25;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kGlideSeconds = 2;

  private:
    std::shared_ptr<rt::Sprite> newHolder(const char* name);
    void createCategoryPanel();
    void riseCategoryPanel();
    void categoryPanelReady();
    void disappearPannel();
    void appearSubPannel();
    void removeSubpannel();
    void afterSubpannelGone();
    void onHolderDown(rt::Event& event);

    rt::DisplayObjectContainer& level_;
    DressUpGates& gates_;
    std::shared_ptr<rt::DisplayObject> backdrop_;
    std::string currentSelection_;
    std::shared_ptr<rt::Sprite> mc_;  // holds the category strip
    std::shared_ptr<rt::MovieClip> tf_;
    std::shared_ptr<rt::Sprite> mc2_;  // holds the item strip
    std::shared_ptr<rt::MovieClip> itemStrip_;
    std::shared_ptr<rt::MovieClip> backButton_;
    std::shared_ptr<StripScroller> scroller_;  // of the holder now shown
};

}  // namespace kv
