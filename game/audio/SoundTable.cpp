/*
 * Lists the asset name and own maximum volume of each music and effect, in the order of the ids in
 * KVSoundController, which reads the rows by position.
 */
#include "game/audio/SoundTable.h"

namespace kv {

// Every row needs a name: the controller builds a music from each without testing for null, and a
// row left out at the end would be null.
const SoundAsset kMusicAssets[7] = {
    {"WelcomeSound", 0.8}, {"IngameSound1", 0.6}, {"IngameSound2", 0.6}, {"IngameSound3", 0.6},
    {"IngameSound4", 0.6}, {"IngameSound5", 0.6}, {"WinSound", 0.6},
};

// The empty second row holds the place of SOUND_SELECTION, so that CrowdSound stays at id 2. An
// own maximum multiplies the effects level: at 0.6, CrowdSound with its 3 plays at 1.8.
const SoundAsset kSoundAssets[53] = {
    {"ClickSound", 1},         {nullptr, 0},
    {"CrowdSound", 3},         {"CameraSound", 1},
    {"Expression1Sound", 1.2}, {"Expression2Sound", 1.2},
    {"Expression3Sound", 1.2}, {"Expression4Sound", 1.2},
    {"Expression5Sound", 1.2}, {"Expression6Sound", 1.2},
    {"Expression7Sound", 1.2}, {"IconAppearSound", 1.5},
    {"CatSound", 1},           {"DogSound1", 1},
    {"DogSound2", 1},          {"DuckSound", 1},
    {"HenSound", 1},           {"SparkleSound1", 1},
    {"SparkleSound2", 1},      {"SideIconAppearSound", 1},
    {"CapAppearSound", 3},     {"IconAppearSound3", 1},
    {"PannelAppearSound", 1},  {"SparkleSound3", 1},
    {"TitleAppear1Sound", 1},  {"TitleAppear2Sound", 1},
    {"TitleAppear3Sound", 1},  {"PoliceSound1", 1},
    {"PoliceSound2", 1},       {"ArtistSound1", 1},
    {"ArtistSound2", 1},       {"AstronautSound1", 1},
    {"AstronautSound2", 1},    {"ChefSound1", 1},
    {"ChefSound2", 1},         {"DentistSound1", 1},
    {"DentistSound2", 1},      {"DoctorSound1", 1},
    {"DoctorSound2", 1},       {"FarmerSound1", 1},
    {"FarmerSound2", 1},       {"FireFighterSound1", 1},
    {"FireFighterSound2", 1},  {"LawyerSound1", 1},
    {"LawyerSound2", 1},       {"MechanicSound1", 1},
    {"MechanicSound2", 1},     {"PilotSound1", 1},
    {"PilotSound2", 1},        {"RockstarSound1", 1},
    {"RockstarSound2", 1},     {"TeacherSound1", 1},
    {"TeacherSound2", 1},
};

}  // namespace kv
