#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/FramebufferPool.h"
#include "runtime/render/RenderTargets.h"

namespace rt::render {

// A picture kept of an object, and the rows of it drawn so far: all of them, but while a
// screen is drawn into its reveal's picture a band at a time, those of the bands drawn yet.
struct KeptPicture {
    Framebuffer* picture = nullptr;
    RowSpan filled;
};

// The pictures of objects kept from one frame to the next, of blurred objects and of objects
// drawn from a picture of themselves (cacheAsBitmap): an object whose drawing (its own and all
// it holds, where it falls on the target, how wide the blur is) gives the same fingerprint as
// when its picture was made is shown from its picture instead of being drawn (and blurred)
// again. A picture of an object drawn from itself is made only once its drawing has settled,
// given the same fingerprint on a few frames of the display in a row: one made while its
// object changes, as a level's parts fly in, would be made again on the next frame, at more
// than the cost of drawing the object; but a screen drawn into its reveal's picture gets its
// pictures made there, as the display will show it once the reveal is over. A picture goes back
// to the pool when its object is gone, or when it went unused for longer than a screen's reveal
// lasts, in which the new screen waits off the stage, shown only in the reveal's picture.
class KeptPictures {
  public:
    // Drawings of the display in a row that give the same fingerprint before a picture is made.
    static constexpr int kSettledDrawings = 3;
    // Frames of the display a picture is kept without being shown: a reveal's longest.
    static constexpr std::uint64_t kMostUnusedFrames = 60;

    explicit KeptPictures(FramebufferPool& pool) : pool_(pool) {}
    ~KeptPictures();
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // The picture kept for `part` of `object` (0 for the whole of an object without parts
    // drawn live) under `fingerprint`, marked as shown; null when there is none or the object
    // has changed since. Its rows not yet drawn are for the caller to draw, marking them.
    KeptPicture* find(const DisplayObject& object, int part, std::uint64_t fingerprint);
    // Counts a drawing of `part` of `object` on the display under `fingerprint`, for which
    // `find` found no picture; whether it has settled, so that a picture of it is worth making.
    // While making at once, every drawing counts as settled.
    bool settled(const DisplayObject& object, int part, std::uint64_t fingerprint);
    // While on, pictures are made at the first drawing, into any target: for a screen drawn
    // into a reveal's picture as the display will show it once the reveal is over.
    void makeAtOnce(bool on) { makeAtOnce_ = on; }
    bool makingAtOnce() const { return makeAtOnce_; }
    // Keeps `picture` (taken from the pool), its rows `filled` drawn, as what `part` of
    // `object` shows under `fingerprint`; the picture kept before goes back to the pool.
    void keep(const DisplayObject& object, int part, std::uint64_t fingerprint,
              Framebuffer* picture, RowSpan filled);
    // At the end of a frame of the display.
    void frameDrawn() { ++frame_; }
    // Pictures of objects that are gone, and those unused for too long, go back to the pool.
    void collectGarbage();

  private:
    struct Entry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t fingerprint = 0;
        KeptPicture kept;
        // Drawings of the display in a row under `fingerprint`.
        int sameDrawings = 0;
        std::uint64_t lastUsed = 0;
    };
    Entry& entryFor(const DisplayObject& object, int part);

    std::map<std::pair<const DisplayObject*, int>, Entry> entries_;
    FramebufferPool& pool_;
    std::uint64_t frame_ = 0;
    bool makeAtOnce_ = false;
};

}  // namespace rt::render
