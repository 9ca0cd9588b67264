#pragma once

namespace kv {

// The gates of the dress-up level. Each is set when the move that readies it has ended and
// cleared when a move begins; an input that comes while its gate is clear is dropped.
struct DressUpGates {
    bool canPick = false;               // picks and side buttons are taken
    bool canRemovePannel = false;       // the category panel is in place: a category may be chosen
    bool canRemoveSubPannel = false;    // the item panel is in place: items may be picked
    bool canRemoveSettingOpts = false;  // the settings drop-down is open: a press closes it
    bool endGame = false;               // the level has ended: nothing is taken any more
};

}  // namespace kv
