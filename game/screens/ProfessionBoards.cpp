/*
 * Holds the fixed table that ties each board's name to its level and sound, and looks a board up
 * by name.
 */
#include "game/screens/ProfessionBoards.h"

#include "game/audio/KVSoundController.h"

namespace kv {

// Levels run from 1 to 13 without gaps. The names must equal the strip's instance names letter for
// letter, "lawer" included, or a press finds no board.
const std::array<ProfessionBoard, 13> kProfessionBoards{{
    {"police", 1, KVSoundController::SOUND_POLICE1},
    {"farmer", 2, KVSoundController::SOUND_FARMER1},
    {"painter", 3, KVSoundController::SOUND_ARTIST1},
    {"chef", 4, KVSoundController::SOUND_CHEF1},
    {"teacher", 5, KVSoundController::SOUND_TEACHER1},
    {"fireFighter", 6, KVSoundController::SOUND_FIREFIGHTER1},
    {"pilot", 7, KVSoundController::SOUND_PILOT1},
    {"musician", 8, KVSoundController::SOUND_ROCKSTAR1},
    {"mechanic", 9, KVSoundController::SOUND_MECHANIC1},
    {"lawer", 10, KVSoundController::SOUND_LAWYER1},
    {"doctor", 11, KVSoundController::SOUND_DOCTOR1},
    {"dentist", 12, KVSoundController::SOUND_DENTIST1},
    {"astronaut", 13, KVSoundController::SOUND_ASTRONAUT1},
}};

// The match is exact, so "firefighter" or an empty name gives null. The result points into the
// static table and is never to be freed.
const ProfessionBoard* findProfessionBoard(std::string_view name) {
    for (const ProfessionBoard& board : kProfessionBoards)
        if (board.name == name) return &board;
    return nullptr;
}

}  // namespace kv
