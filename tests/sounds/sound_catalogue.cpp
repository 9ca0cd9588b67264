/*
 * Lists the sounds by class name, with the factor and kind of each effect. Both lists are built on
 * the first call and then shared by reference, so their order is stable and callers may index them
 * repeatedly.
 */
#include "sound_catalogue.h"

const std::vector<std::string>& musicAssets() {
    static const std::vector<std::string> names = {"WelcomeSound", "IngameSound1", "IngameSound2",
                                                   "IngameSound3", "IngameSound4", "IngameSound5",
                                                   "WinSound"};
    return names;
}

namespace {

// Builds 52 entries in a fixed order; the asset test checks that count, and its median averages
// the two middle levels, which suits an even number only.
std::vector<EffectAsset> buildEffects() {
    std::vector<EffectAsset> effects = {
        {"ClickSound", 1, false}, {"CrowdSound", 3, false}, {"CameraSound", 1, false}};
    // Gives Expression1Sound to Expression7Sound.
    for (int n = 1; n <= 7; ++n)
        effects.push_back({"Expression" + std::to_string(n) + "Sound", 1.2, true});
    effects.push_back({"IconAppearSound", 1.5, false});
    for (const char* animal : {"CatSound", "DogSound1", "DogSound2", "DuckSound", "HenSound"})
        effects.push_back({animal, 1, true});
    for (const char* name : {"SparkleSound1", "SparkleSound2", "SideIconAppearSound"})
        effects.push_back({name, 1, false});
    effects.push_back({"CapAppearSound", 3, false});
    for (const char* name : {"IconAppearSound3", "PannelAppearSound", "SparkleSound3",
                             "TitleAppear1Sound", "TitleAppear2Sound", "TitleAppear3Sound"})
        effects.push_back({name, 1, false});
    for (const char* profession :
         {"Police", "Artist", "Astronaut", "Chef", "Dentist", "Doctor", "Farmer", "FireFighter",
          "Lawyer", "Mechanic", "Pilot", "Rockstar", "Teacher"}) {
        // Two lines for each of the 13 professions, PoliceSound1 and PoliceSound2 first, make 26
        // entries.
        for (const char* number : {"1", "2"})
            effects.push_back({std::string(profession) + "Sound" + number, 1, true});
    }
    return effects;
}

}  // namespace

const std::vector<EffectAsset>& effectAssets() {
    static const std::vector<EffectAsset> effects = buildEffects();
    return effects;
}
