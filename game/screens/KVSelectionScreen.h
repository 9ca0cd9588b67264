#pragma once

#include <memory>
#include <vector>

#include "game/shell/Screen.h"

namespace kv {

class StripScroller;
struct ProfessionBoard;

// The profession selection board: thirteen boards hanging on one tall strip that the player
// drags and throws up and down inside the window `maskMC`. Only the police board shows its
// colours; the others are grey until a finger rests on one for a moment, which makes it pulse
// once in colour. A release over a board picks it and starts its level (the police board,
// once its look has been finished, opens the celebration instead). The first board of a run
// slides its strip into place by itself, to show that it scrolls.
class KVSelectionScreen : public Screen {
  public:
    explicit KVSelectionScreen(std::shared_ptr<const rt::Timeline> timeline);

    // Attaches the handlers (each kind once) and, on the first visit of the run, starts the
    // slide into place.
    void init() override;
    // Detaches every handler of the board and lets go of a drag in progress.
    void remove() override;

  private:
    void buildStrip();
    void startAutoPan();
    void applyGreyscale();

    void handleDown(rt::Event& event);
    void handleUp(rt::Event& event);
    void handleClick(rt::Event& event);
    void handleMove(rt::Event& event);
    void handleFrame(rt::Event& event);
    void onHolderDown(rt::Event& event);

    void showZooming();
    void endZooming();
    void addCorrespondingLevels(const ProfessionBoard& board);

    std::shared_ptr<KVSelectionScreen> self();

    // Dragging and picking are allowed; cleared for good once a board is picked.
    bool canPick = true;
    // A release may pick: false only until the first slide into place has ended.
    bool canClk = true;
    // A resting finger may start a pulse: false while a board pulses.
    bool canZoom = true;
    // A press on a board is being timed, for `holdCntr` frames so far.
    bool isHolding = false;
    int holdCntr = 0;
    // The next release must not pick: a pulse began and the finger has not moved since.
    bool dontTakeClk = false;
    // The board of the latest timed press, and its place among the strip's children before it
    // was raised above its neighbours.
    std::shared_ptr<rt::DisplayObject> zoomMC;
    int prevIndex = 0;

    std::shared_ptr<rt::Sprite> mainMC;    // the holder: the one thing that scrolls
    std::shared_ptr<rt::MovieClip> strip;  // ScrollMC_Selection inside the holder
    std::vector<std::shared_ptr<rt::DisplayObject>> btnArray;  // the boards shown grey
    std::shared_ptr<StripScroller> scroller;
};

}  // namespace kv
