#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The places of the police baby that show one piece each: a clip of NeloPolice whose frames are
// the pieces.
enum class Slot {
    Hair,  // front layer
    BackHair,
    Cap,
    Top,
    Bottom,
    Dress,
    Shoes,
    Lhs,
    Rhs,
    Ground,
    DefaultTop,  // the plain top worn when no top and no dress is on
    DefaultBottom,
};
constexpr int kSlotCount = 12;
constexpr std::array<Slot, kSlotCount> kAllSlots{
    Slot::Hair,  Slot::BackHair, Slot::Cap, Slot::Top,    Slot::Bottom,     Slot::Dress,
    Slot::Shoes, Slot::Lhs,      Slot::Rhs, Slot::Ground, Slot::DefaultTop, Slot::DefaultBottom};

// The slot's clip inside the baby ("hairMC", "defaultTop" ...).
const char* slotClipName(Slot slot);
// Whether the slot's pieces carry a colour target (`objMC`) that variants turn.
bool slotIsColourable(Slot slot);

// One category of the panel: its option's label, the strip of its item buttons, the slot its
// items go on and how many items it has.
struct Category {
    std::string_view label;       // "fr_top"
    std::string_view stripClass;  // "Top_Police"
    std::string_view keyPrefix;   // "top": the items are "top1" .. "top6"
    Slot slot;
    int items;
    bool colourable;  // each item also comes in three colours, "top1_1" .. "top1_3"
};

// The category of a panel option's label, or null.
const Category* findCategory(std::string_view label);

// The hue turn of a colour variant by its suffix: "_1" 180, "_2" 70, "_3" -116.
int variantHue(int variant);

// What a pick of one item key did.
struct PickOutcome {
    bool known = false;     // the key is an item of the category table
    bool feedback = false;  // the look changed: the pick feedback plays
};

// The outfit of the police level and its rules, without pixels: which piece each slot shows,
// which colour each colour target wears, which background is up, and what a pick, Random,
// Reset and Done do to them and to the look's fields on the shell. The level shows what the
// model holds and owns input, panels and effects.
class OutfitModel {
  public:
    // The frame labels of the plain top's and plain bottom's frame 1 come from the art.
    OutfitModel(std::string defaultTopLabel, std::string defaultBottomLabel);

    // Sets the look's hue fields on the shell to none and POLICE_PLAYED to false: a new level.
    static void startNewLook();

    // A click on an item key ("top2", "shoes2_1", "lhs4", "bg1" ...).
    PickOutcome pick(std::string_view key);
    // A random outfit: top and bottom or a dress, then shoes, hands, cap, ground and hair, each
    // by its frame number; no plain pieces, no colours. `randomRange(min, max)` is the level's.
    void randomize(const std::function<int(int, int)>& randomRange);
    // The starting outfit again, and the default background.
    void reset();
    // Done: the slots' labels and the background go into the look's fields; POLICE_PLAYED.
    void writeLook() const;

    // The label the slot shows: "fr_top2", "blank", "default" ...
    const std::string& label(Slot slot) const { return labels_[index(slot)]; }
    // The hue on the slot's colour target now; none for base colours (or no target).
    std::optional<int> hue(Slot slot) const { return hues_[index(slot)]; }
    // "fr_bg1" or "fr_bg2" while a police background is up; none for the default one.
    const std::optional<std::string>& policeBackground() const { return policeBackground_; }

    // The hue of the latest variant pick, 100 after a base pick of a colourable category,
    // none at the start. One value for all slots.
    std::optional<int> lastAdjColor;
    // A variant was picked since the last base pick of a colourable category.
    bool colorChanged = false;

    // The level's starting labels, as init sets them.
    static constexpr const char* kBlank = "blank";
    static constexpr const char* kDefaultHair = "default";
    // Marks base colours in lastAdjColor; no variant has this hue.
    static constexpr int kBaseColours = 100;

  private:
    static constexpr int index(Slot slot) { return static_cast<int>(slot); }
    void set(Slot slot, std::string label);
    PickOutcome pickItem(const Category& category, int item, int variant);
    void applyExclusions(Slot slot);
    void startingOutfit();
    void clearAllHues();

    std::string defaultTopLabel_;
    std::string defaultBottomLabel_;
    std::array<std::string, kSlotCount> labels_;
    std::array<std::optional<int>, kSlotCount> hues_;
    std::optional<std::string> policeBackground_;
};

}  // namespace kv
