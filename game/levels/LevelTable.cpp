/*
 * Maps a level number to its library class name and builds the level from it. Level 1 has a C++
 * class of its own; the others share PlaceholderLevel and differ only in the class name passed on.
 */
#include "game/levels/LevelTable.h"

#include "game/dressup/KVPoliceProffession.h"
#include "game/levels/PlaceholderLevel.h"
#include "game/shell/ClipClass.h"

namespace kv {

namespace {

// The library class of each level, by level number.
constexpr const char* kLevelClasses[] = {
    "KVPoliceProffession",    "KVFarmerProffession",   "KVArtistProffession",
    "KVChefProffession",      "KVTeacherProffession",  "KVFireFighterProffession",
    "KVPilotProffession",     "KVMusicianProffession", "KVMechanicProffession",
    "KVLawerProffession",     "KVDoctorProffession",   "KVDentistProffession",
    "KVAstronautProffession",
};

}  // namespace

std::shared_ptr<KVStep> createLevel(int levelNumber) {
    // Numbers start at 1 and the table at 0, so 13 reads entry 12, the last one; 0 and 14 are
    // turned away before the lookup.
    if (levelNumber < 1 || levelNumber > 13) return nullptr;
    const char* className = kLevelClasses[levelNumber - 1];
    if (levelNumber == 1) return createClip<KVPoliceProffession>(className);
    return createClip<PlaceholderLevel>(className);
}

}  // namespace kv
