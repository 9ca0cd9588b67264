#pragma once

#include <array>
#include <string_view>

namespace kv {

// One board of the selection strip: the board's instance name, the level it opens
// (Kivaro::CURRENT_LEVEL) and the profession's own sound.
struct ProfessionBoard {
    std::string_view name;
    int level;
    int sound;
};

// The thirteen boards, in the order of their level numbers.
extern const std::array<ProfessionBoard, 13> kProfessionBoards;

// The police board: the one playable look, always shown in its colours.
constexpr std::string_view kPoliceBoard = "police";

// The board of that instance name, or null when `name` is no board.
const ProfessionBoard* findProfessionBoard(std::string_view name);

}  // namespace kv
