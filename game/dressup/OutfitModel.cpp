/*
 * Keeps what the baby wears as one frame label per slot with an optional hue, holds the background
 * apart, and turns a clicked name into a change of that state. pick parses the key, pickItem sets
 * slot and hue, and applyExclusions settles which of dress, top, bottom and plain pieces may stay.
 * A picked hue goes to the shell at once, while labels and background reach it only through
 * writeLook. startNewLook clears what an earlier look left on the shell, so it belongs before the
 * first pick.
 */
#include "game/dressup/OutfitModel.h"

#include <charconv>
#include <utility>

#include "game/shell/Kivaro.h"

namespace kv {

namespace {

// The key prefix is also the stem of the frame labels: key "cap4" leads to label "fr_cap4". The
// number is the count of items and bounds both picks and random draws. A colourable entry needs a
// slot that lookHue knows.
constexpr std::array<Category, 9> kCategories{{
    {"fr_hair", "Hair_Police", "hair", Slot::Hair, 6, true},
    {"fr_cap", "Cap_Police", "cap", Slot::Cap, 6, true},
    {"fr_top", "Top_Police", "top", Slot::Top, 6, true},
    {"fr_bottom", "Bottom_Police", "bottom", Slot::Bottom, 6, true},
    {"fr_dress", "Dress_Police", "dress", Slot::Dress, 4, true},
    {"fr_shoes", "Shoes_Police", "shoes", Slot::Shoes, 6, true},
    {"fr_LHS", "LHS_Police", "lhs", Slot::Lhs, 6, false},
    {"fr_RHS", "RHS_Police", "rhs", Slot::Rhs, 6, false},
    {"fr_ground", "Ground_Police", "ground", Slot::Ground, 6, false},
}};
// The background is a category of the panel but no slot of the baby.
constexpr Category kBackgroundCategory{"fr_bg", "BG_Police", "bg", Slot::Ground, 2, false};

// Indexed by the slot's number, so the names have to stand in the order of the Slot enum.
constexpr std::array<const char*, kSlotCount> kSlotClips{
    "hairMC",  "hairMC2", "capMC", "topMC",    "bottomMC",   "dressMC",
    "shoesMC", "lhsMC",   "rhsMC", "groundMC", "defaultTop", "defaultBottom"};

// The look's hue field on the shell for a colourable slot (both hair layers share one).
std::optional<int>* lookHue(Slot slot) {
    // The null result is also how slotIsColourable tells the plain slots, so a case added here
    // makes its slot colourable for the redraw too.
    switch (slot) {
        case Slot::Hair:
        case Slot::BackHair:
            return &Kivaro::hairAdjColor_Police;
        case Slot::Cap:
            return &Kivaro::capAdjColor_Police;
        case Slot::Top:
            return &Kivaro::topAdjColor_Police;
        case Slot::Bottom:
            return &Kivaro::bottomAdjColor_Police;
        case Slot::Dress:
            return &Kivaro::dressAdjColor_Police;
        case Slot::Shoes:
            return &Kivaro::shoesAdjColor_Police;
        default:
            return nullptr;
    }
}

void clearLookHues() {
    // BackHair is left out because it shares the field of Hair. A slot without a field must not be
    // listed, since the result is used unchecked.
    for (Slot slot : {Slot::Hair, Slot::Cap, Slot::Top, Slot::Bottom, Slot::Dress, Slot::Shoes})
        lookHue(slot)->reset();
}

// A whole number of one or more digits that fills `text`, or 0.
int wholeNumber(std::string_view text) {
    int value = 0;
    // Stray characters, a negative number, zero and a number too large for an int all end as 0.
    // "03" gives 3, so parseKey turns leading zeros away itself.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return 0;
    return value;
}

struct ParsedKey {
    const Category* category = nullptr;
    int item = 0;     // 1 .. items
    int variant = 0;  // 0 for the base colours, else 1 .. 3
};

// "top3_2" is item 3 of the tops in its second colour; "top3" the base item.
ParsedKey parseKey(std::string_view key) {
    for (const Category& category : kCategories) {
        if (!key.starts_with(category.keyPrefix)) continue;
        std::string_view rest = key.substr(category.keyPrefix.size());
        int variant = 0;
        // For "top3_2" the rest is "3_2": the last but one character is the underscore, so the
        // variant is 2 and the rest shrinks to "3". "lhs3_2" fails because that category has no
        // colours, "top3_4" because variants end at 3.
        if (rest.size() > 2 && rest[rest.size() - 2] == '_') {
            variant = wholeNumber(rest.substr(rest.size() - 1));
            if (!category.colourable || variant < 1 || variant > 3) continue;
            rest = rest.substr(0, rest.size() - 2);
        }
        const int item = wholeNumber(rest);
        // front() must not be called on empty text; a bare "top" gives item 0 and stops at the
        // first test. "top7" fails on the count of 6.
        if (item >= 1 && item <= category.items && rest.front() != '0')
            return {&category, item, variant};
    }
    return {};
}

std::string itemLabel(const Category& category, int item) {
    return "fr_" + std::string(category.keyPrefix) + std::to_string(item);
}

}  // namespace

const char* slotClipName(Slot slot) {
    return kSlotClips[static_cast<int>(slot)];
}

bool slotIsColourable(Slot slot) {
    return lookHue(slot) != nullptr;
}

const Category* findCategory(std::string_view label) {
    if (label == kBackgroundCategory.label) return &kBackgroundCategory;
    for (const Category& category : kCategories)
        if (category.label == label) return &category;
    return nullptr;
}

int variantHue(int variant) {
    static constexpr int kHues[] = {180, 70, -116};
    // variant has to be 1 to 3, which parseKey ensures; 2 gives 70. A 0 would read before the
    // array, so pickItem deals with the base colours before it calls this.
    return kHues[variant - 1];
}

OutfitModel::OutfitModel(std::string defaultTopLabel, std::string defaultBottomLabel)
    : defaultTopLabel_(std::move(defaultTopLabel)),
      defaultBottomLabel_(std::move(defaultBottomLabel)) {
    startingOutfit();
}

void OutfitModel::startNewLook() {
    Kivaro::POLICE_PLAYED = false;
    clearLookHues();
}

void OutfitModel::startingOutfit() {
    // Slots not named below stay blank, the back hair among them; it gets a piece once hair is
    // picked or a random look is drawn.
    for (Slot slot : kAllSlots)
        set(slot, kBlank);
    set(Slot::Hair, kDefaultHair);
    set(Slot::DefaultTop, defaultTopLabel_);
    set(Slot::DefaultBottom, defaultBottomLabel_);
}

void OutfitModel::set(Slot slot, std::string label) {
    // A slot sent to another piece shows that piece's own drawing, in base colours.
    if (labels_[index(slot)] != label) hues_[index(slot)].reset();
    labels_[index(slot)] = std::move(label);
}

void OutfitModel::clearAllHues() {
    hues_.fill(std::nullopt);
    clearLookHues();
}

PickOutcome OutfitModel::pick(std::string_view key) {
    // Background keys are settled before parseKey, whose table holds only things the baby wears.
    if (key == "bg1" || key == "bg2") {
        policeBackground_ = "fr_" + std::string(key);
        return {.known = true};
    }
    if (key == "bgDefault") {
        policeBackground_.reset();
        return {.known = true};
    }
    const ParsedKey parsed = parseKey(key);
    if (!parsed.category) return {};
    return pickItem(*parsed.category, parsed.item, parsed.variant);
}

PickOutcome OutfitModel::pickItem(const Category& category, int item, int variant) {
    const Slot slot = category.slot;
    const std::string target = itemLabel(category, item);
    // Has to be compared before set overwrites the old label.
    const bool changed = label(slot) != target;
    if (!category.colourable) {
        set(slot, target);
        return {.known = true, .feedback = changed};
    }
    const bool hair = slot == Slot::Hair;
    set(slot, target);
    if (hair) set(Slot::BackHair, target);
    applyExclusions(slot);
    // Not null here, because each colourable category has a slot with a field in lookHue.
    std::optional<int>& field = *lookHue(slot);
    if (variant == 0) {
        hues_[index(slot)].reset();
        if (hair) hues_[index(Slot::BackHair)].reset();
        lastAdjColor = kBaseColours;
        // Going from "top3_2" back to "top3" keeps the label, but colorChanged is still set from
        // the tint and earns the feedback; a second "top3" gets none.
        const bool feedback = changed || colorChanged;
        colorChanged = false;
        field.reset();
        return {.known = true, .feedback = feedback};
    }
    const int hue = variantHue(variant);
    // Follows set, which drops the slot's hue when the label changes; the other way round the new
    // colour would be lost.
    hues_[index(slot)] = hue;
    if (hair) hues_[index(Slot::BackHair)] = hue;
    // lastAdjColor is one value for the whole outfit. "top3_2" stores 70, so the same key again
    // gives no feedback, while "top3_1" does, as 180 differs.
    const bool feedback = changed || lastAdjColor != hue;
    field = hue;
    lastAdjColor = hue;
    colorChanged = true;
    return {.known = true, .feedback = feedback};
}

void OutfitModel::applyExclusions(Slot slot) {
    switch (slot) {
        case Slot::Top:
            set(Slot::DefaultTop, kBlank);
            set(Slot::Dress, kBlank);
            // After a dress the bottom slot is blank, so the plain bottom returns beneath the new
            // top; a bottom already chosen stays.
            if (label(Slot::Bottom) == kBlank) set(Slot::DefaultBottom, defaultBottomLabel_);
            break;
        case Slot::Bottom:
            set(Slot::DefaultBottom, kBlank);
            set(Slot::Dress, kBlank);
            if (label(Slot::Top) == kBlank) set(Slot::DefaultTop, defaultTopLabel_);
            break;
        case Slot::Dress:
            for (Slot hidden : {Slot::Top, Slot::Bottom, Slot::DefaultTop, Slot::DefaultBottom})
                set(hidden, kBlank);
            break;
        default:
            break;
    }
}

void OutfitModel::randomize(const std::function<int(int, int)>& randomRange) {
    // The results are used without a null check, so the labels named in this method must stay in
    // kCategories.
    const Category& top = *findCategory("fr_top");
    const Category& bottom = *findCategory("fr_bottom");
    const Category& dress = *findCategory("fr_dress");
    // One draw decides between top with bottom and a dress. The losing side is blanked by hand, as
    // applyExclusions plays no part here.
    if (randomRange(1, 2) == 1) {
        set(Slot::Top, itemLabel(top, randomRange(1, top.items)));
        set(Slot::Bottom, itemLabel(bottom, randomRange(1, bottom.items)));
        set(Slot::Dress, kBlank);
    } else {
        set(Slot::Dress, itemLabel(dress, randomRange(1, dress.items)));
        set(Slot::Top, kBlank);
        set(Slot::Bottom, kBlank);
    }
    for (const char* label : {"fr_shoes", "fr_LHS", "fr_RHS", "fr_cap", "fr_ground", "fr_hair"}) {
        const Category& category = *findCategory(label);
        set(category.slot, itemLabel(category, randomRange(1, category.items)));
    }
    set(Slot::BackHair, this->label(Slot::Hair));
    set(Slot::DefaultTop, kBlank);
    set(Slot::DefaultBottom, kBlank);
    // set drops a hue only when the label changes, so a draw that lands on the item already worn
    // would otherwise keep its tint, and the shell its old hue.
    clearAllHues();
}

void OutfitModel::reset() {
    startingOutfit();
    clearAllHues();
    policeBackground_.reset();
}

void OutfitModel::writeLook() const {
    Kivaro::capCurrentLabel_Police = label(Slot::Cap);
    Kivaro::topCurrentLabel_Police = label(Slot::Top);
    Kivaro::bottomCurrentLabel_Police = label(Slot::Bottom);
    Kivaro::dressCurrentLabel_Police = label(Slot::Dress);
    Kivaro::shoesCurrentLabel_Police = label(Slot::Shoes);
    Kivaro::lhsCurrentLabel_Police = label(Slot::Lhs);
    Kivaro::rhsCurrentLabel_Police = label(Slot::Rhs);
    Kivaro::hairCurrentLabel_Police = label(Slot::Hair);
    Kivaro::backHairCurrentLabel_Police = label(Slot::BackHair);
    Kivaro::defaultTopCurrentLabel_Police = label(Slot::DefaultTop);
    Kivaro::defaultBottomCurrentLabel_Police = label(Slot::DefaultBottom);
    // An empty value stands for the default background. Hues are not copied here, since pickItem
    // has already put them on the shell.
    Kivaro::bgCurrentLabel_Police = policeBackground_;
    Kivaro::groundCurrentLabel_Police = label(Slot::Ground);
    Kivaro::POLICE_PLAYED = true;
}

}  // namespace kv
