/*
 * Runs the two sliding panels of the dress-up level, the category strip and the item strip with
 * its back button, which take turns on screen. Choosing a category slides the first out and the
 * second in; back reverses this. Each step starts the next from a tween's completion callback, and
 * the gates open only when a move has ended. The callbacks hold the panels weakly and do nothing
 * if they are gone; without a juggler they are called directly.
 */
#include "game/dressup/ItemPanels.h"

#include "game/dressup/LevelServices.h"
#include "game/dressup/OutfitModel.h"
#include "game/shell/ClipClass.h"
#include "game/widgets/StripScroller.h"
#include "runtime/core/Env.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

// The strips scroll across the whole width of the screen.
constexpr float kScrollLeft = 0;
constexpr float kScrollWidth = 480;
constexpr int kOptionCount = 10;

rt::Juggler* juggler() {
    return rt::env().juggler;
}

// Tweens are killed before the holder goes, so that none is left running on it. The caller's
// pointer is cleared too; an empty one is left alone.
void takeOff(std::shared_ptr<rt::Sprite>& holder) {
    if (!holder) return;
    if (auto* tweens = juggler()) tweens->killTweensOf(*holder);
    holder->removeFromParent();
    holder.reset();
}

}  // namespace

ItemPanels::ItemPanels(rt::DisplayObjectContainer& level, DressUpGates& gates,
                       std::shared_ptr<rt::DisplayObject> backdrop)
    : level_(level), gates_(gates), backdrop_(std::move(backdrop)) {}

std::shared_ptr<rt::Sprite> ItemPanels::newHolder(const char* name) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->name = name;
    holder->y = kCreatedY;
    // A finger drags it: the level's kept picture leaves it out.
    holder->changesEveryFrame = true;
    level_.addChild(holder);
    // shared_from_this needs these panels to be owned by a shared_ptr already, so a holder cannot
    // be made from the constructor.
    holder->addEventListener(rt::EventType::MouseDown, shared_from_this(),
                             &ItemPanels::onHolderDown);
    return holder;
}

void ItemPanels::createCategoryPanel() {
    mc_ = newHolder("mc");
    tf_ = createClip("ScrollMC_Police");
    // A release over an option reports the option itself, whatever part of it is under the
    // finger.
    for (int n = 1; n <= kOptionCount; ++n)
        if (auto option = tf_->getChildByName("opt" + std::to_string(n)))
            if (auto* inner = option->asContainer()) inner->mouseChildren = false;
    mc_->addChild(tf_);
    // While the flag is set the strip starts shifted, so that categoryPanelReady can glide it to
    // 0.
    if (Kivaro::SHOW_AUTOPAN2) mc_->x = kFirstPanelX;
    scroller_ = std::make_shared<StripScroller>(mc_, ScrollAxis::X, kScrollLeft, kScrollWidth);
}

void ItemPanels::appearPannel() {
    if (!mc_) createCategoryPanel();
    riseCategoryPanel();
}

void ItemPanels::riseCategoryPanel() {
    auto* tweens = juggler();
    playLevelSound(KVSoundController::SOUND_PANNELAPPEAR);
    std::weak_ptr<ItemPanels> weak = weak_from_this();
    auto risen = [weak] {
        if (auto self = weak.lock()) self->categoryPanelReady();
    };
    if (!tweens) return risen();
    tweens->to(mc_, kSlideSeconds, {{rt::TweenProp::Y, kCategoryRestY}},
               {.ease = rt::Ease::CubicOut, .onComplete = risen});
}

// Runs when the panel has risen. The gates open at once, or after the glide when that is still
// due, because a drag and the glide would both move the strip sideways.
void ItemPanels::categoryPanelReady() {
    std::weak_ptr<ItemPanels> weak = weak_from_this();
    auto ready = [weak] {
        if (auto self = weak.lock()) self->gates_.canRemovePannel = self->gates_.canPick = true;
    };
    auto* tweens = juggler();
    if (!Kivaro::SHOW_AUTOPAN2 || !tweens || !mc_) return ready();
    // The first panel of the run glides back to its start, which shows that it scrolls.
    Kivaro::SHOW_AUTOPAN2 = false;
    tweens->to(mc_, kGlideSeconds, {{rt::TweenProp::X, 0}},
               {.ease = rt::Ease::CubicOut, .onComplete = ready});
}

// An unknown label is ignored. The selection is stored before the slide because appearSubPannel
// looks it up afterwards.
void ItemPanels::chooseCategory(const rt::MovieClip& option) {
    const std::string label = option.currentLabel();
    if (!findCategory(label)) return;
    // Closed before the slide starts, so that a second press during it is dropped.
    gates_.canRemovePannel = gates_.canPick = false;
    currentSelection_ = label;
    disappearPannel();
}

void ItemPanels::disappearPannel() {
    std::weak_ptr<ItemPanels> weak = weak_from_this();
    auto gone = [weak] {
        auto self = weak.lock();
        if (!self) return;
        // This reference goes along with the holder; otherwise it would keep the removed strip
        // alive.
        self->tf_.reset();
        takeOff(self->mc_);
        self->appearSubPannel();
    };
    auto* tweens = juggler();
    if (!tweens) return gone();
    tweens->to(mc_, kSlideSeconds, {{rt::TweenProp::Y, kGoneY}},
               {.ease = rt::Ease::CubicOut, .onComplete = gone});
}

void ItemPanels::appearSubPannel() {
    const Category* category = findCategory(currentSelection_);
    if (!category) return;
    mc2_ = newHolder("mc2");
    itemStrip_ = createClip(std::string(category->stripClass));
    mc2_->addChild(itemStrip_);
    scroller_ = std::make_shared<StripScroller>(mc2_, ScrollAxis::X, kScrollLeft, kScrollWidth);

    backButton_ = createClip("BackButton");
    backButton_->x = kBackButtonStartX;
    backButton_->y = kBackButtonY;
    // The button takes no press until it has arrived, so that the way back is not asked for while
    // the panel is still coming in.
    backButton_->mouseEnabled = backButton_->mouseChildren = false;
    level_.addChild(backButton_);
    playLevelSound(KVSoundController::SOUND_PANNELAPPEAR);

    std::weak_ptr<ItemPanels> weak = weak_from_this();
    auto arrived = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->gates_.canRemoveSubPannel = true;
        if (self->backButton_)
            self->backButton_->mouseEnabled = self->backButton_->mouseChildren = true;
        self->gates_.canPick = true;
    };
    auto* tweens = juggler();
    if (!tweens) return arrived();
    tweens->to(mc2_, kSlideSeconds, {{rt::TweenProp::Y, kItemRestY}},
               {.ease = rt::Ease::CubicOut, .onComplete = arrived});
    // The backdrop is optional. Only the item panel's tween reports the arrival, and all three
    // slides take the same time.
    if (backdrop_)
        tweens->to(backdrop_, kSlideSeconds, {{rt::TweenProp::Y, kBackdropRestY}},
                   {.ease = rt::Ease::CubicOut});
    tweens->to(backButton_, kSlideSeconds, {{rt::TweenProp::X, kBackButtonRestX}},
               {.ease = rt::Ease::CubicOut});
}

void ItemPanels::back() {
    playLevelSound(KVSoundController::SOUND_CLICK);
    gates_.canPick = gates_.canRemoveSubPannel = false;
    removeSubpannel();
}

void ItemPanels::removeSubpannel() {
    std::weak_ptr<ItemPanels> weak = weak_from_this();
    auto gone = [weak] {
        if (auto self = weak.lock()) self->afterSubpannelGone();
    };
    auto* tweens = juggler();
    // The slides all last kSlideSeconds, so the end of the backdrop's stands for the others. With
    // no backdrop or no juggler the panels are swapped at once.
    if (!tweens || !backdrop_) return gone();
    if (mc2_)
        tweens->to(mc2_, kSlideSeconds, {{rt::TweenProp::Y, kGoneY}}, {.ease = rt::Ease::CubicOut});
    if (backButton_)
        tweens->to(backButton_, kSlideSeconds, {{rt::TweenProp::X, kBackButtonStartX}},
                   {.ease = rt::Ease::CubicOut});
    tweens->to(backdrop_, kSlideSeconds, {{rt::TweenProp::Y, kGoneY}},
               {.ease = rt::Ease::CubicOut, .onComplete = gone});
}

// Both panels share scroller_, so making the category panel here also replaces the scroller of the
// item strip.
void ItemPanels::afterSubpannelGone() {
    itemStrip_.reset();
    takeOff(mc2_);
    // A new category strip, at its start: the glide of the first panel is over by now.
    createCategoryPanel();
    riseCategoryPanel();
    if (backButton_) {
        backButton_->removeFromParent();
        backButton_.reset();
    }
}

// scroller_ is empty until the first panel is made, and there is no drag to cancel then.
void ItemPanels::cancelDrag() {
    if (scroller_) scroller_->cancel();
}

// Drops a press while canPick is clear, which covers the slides of both panels and the first
// glide.
void ItemPanels::onHolderDown(rt::Event& event) {
    if (!gates_.canPick || !scroller_) return;
    scroller_->press(event.stageX, event.stageY);
}

}  // namespace kv
