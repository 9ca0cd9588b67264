#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace kv {

// What a confetti shower is asked for. Every value that is missing, 0 or null takes its
// default when the settings are resolved.
struct ConfettiSettings {
    float width = 0;   // the fall area; pieces start at x from 0 to width - 1 (stage width)
    float height = 0;  // pieces fall from above y 0 to below y height (stage height)
    // 0xRRGGBB colours, one picked at random per piece; an empty list leaves pieces black.
    std::optional<std::vector<std::uint32_t>> colors;
    int maxPieces = 0;  // the top-up stops while this many pieces are alive
    // Makes one piece: a clip with one or more frames (a ConfettiPiece when not given).
    std::function<std::shared_ptr<rt::MovieClip>()> symbol;
    double speed = 0;  // the longest fall time in seconds, when above 0 (height / 135)
};

// A shower of confetti over a rectangle. Once started, new pieces are made every frame while
// fewer than the limit are alive; each piece is its own clip with its own tween, falls from
// just above the top edge to just below the bottom edge after a random delay, drifting and
// spinning, and is dropped when it lands. Pieces are never reused.
class Confetti : public rt::Sprite {
  public:
    static constexpr double AVERAGE_PIECE_DIVIDER = 2.3145;
    static constexpr int DEFAULT_MAX_PIECES = 5000;
    static constexpr std::uint32_t DEFAULT_COLOR = 0x000000;

    // The settings are kept; they are resolved when the confetti reaches the stage (again at
    // each later arrival), or at start() when that comes first.
    explicit Confetti(std::optional<ConfettiSettings> settings = std::nullopt);

    // Makes the piece container and one piece, and starts the top-up once every frame.
    void start();
    // Stops the top-up; pieces in the air land and go one by one.
    void stop();
    // Stops every piece's tween and removes the piece at once: no piece and no tween is left.
    void clear();
    // stop(), then clear(): what a user does before dropping the confetti.
    void remove();

    // Live pieces, from the piece container's child count.
    int totalPieces_num = 0;

    // The values resolved from the settings.
    float fallWidth_num = 0;
    float fallHeight_num = 0;
    std::vector<std::uint32_t> colors_arr;
    int maxPieces_num = DEFAULT_MAX_PIECES;
    double minFallTime_num = 0;  // the base: the longest fall time
    double maxFallTime_num = 0;  // one hundredth of the base: the shortest fall time
    double maxFallDelay_num = 0;
    int batchAmount_num = 1;

    // The piece container, made by start(); null before.
    const std::shared_ptr<rt::Sprite>& container() const { return container_mc; }

  private:
    void resolveSettings();
    void onFrame(rt::Event& event);
    void makeBatch(int pieces);
    void newConfetti();
    void pieceLanded(rt::DisplayObject* piece);
    void countPieces();

    std::optional<ConfettiSettings> settings_;
    std::function<std::shared_ptr<rt::MovieClip>()> symbol_;
    bool resolved_ = false;
    bool toppingUp_ = false;
    std::shared_ptr<rt::Sprite> container_mc;
};

}  // namespace kv
