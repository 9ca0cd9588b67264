#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace kv {

// The pad the player signs the finished look on, opened over the dress-up level by Done: a
// dark patch fades in, the pad slides up and the Next button in from the right, over half a
// second. Once it is in place the finger draws round-capped lines inside the writing area, in
// one of eight pen colours, smoothed so that fast strokes stay curves; the eraser wipes
// everything. Every release copies the drawing into the shell's signature holder, which the
// celebration screen shows. Next goes on to the celebration.
class SignaturePad : public std::enable_shared_from_this<SignaturePad> {
  public:
    struct Hooks {
        // The pad is in place: the level takes picks again.
        std::function<void()> arrived;
        // Next was pressed: the level has ended and takes no more input.
        std::function<void()> next;
    };

    static constexpr float kPenWidth = 8;
    static constexpr std::uint32_t kDefaultPen = 0x000000;

    // The pad for `level` (the dress-up level, a child of the level container on the shell).
    SignaturePad(std::shared_ptr<rt::DisplayObjectContainer> level, Hooks hooks);

    // Brings patch, pad and Next button in and starts listening to them.
    void open();

    // The pen colour for a colour button's name ("color1" .. "color8"), or none.
    static std::optional<std::uint32_t> penColor(const std::string& buttonName);

    // The drawing on the level (myShape) and the copy in the signature holder (alreadyDrawn).
    const std::shared_ptr<rt::Shape>& drawing() const { return myShape_; }
    const std::shared_ptr<rt::Shape>& copy() const { return alreadyDrawn_; }
    const std::shared_ptr<rt::MovieClip>& pad() const { return signature_; }
    // Strokes are taken: the pad has arrived.
    bool ready() const { return canPick_; }
    std::uint32_t penColorNow() const { return penColor_; }
    std::optional<std::uint32_t> lastPencilColor;

  private:
    void arrive();
    void onPress(rt::Event& event);
    void onMove(rt::Event& event);
    void onRelease(rt::Event& event);
    void onClick(rt::Event& event);
    void pickColor(std::uint32_t color);
    void erase();
    void next();
    void endStroke();
    void setPen(std::uint32_t color);
    rt::Point onLevel(const rt::Event& event) const;
    void curveTo(rt::Point control, rt::Point to);

    // Held weakly: the level holds the pad.
    std::weak_ptr<rt::DisplayObjectContainer> level_;
    Hooks hooks_;
    std::shared_ptr<rt::MovieClip> blackPatch_;
    std::shared_ptr<rt::MovieClip> signature_;
    std::shared_ptr<rt::MovieClip> btnNext_;
    std::shared_ptr<rt::DisplayObject> writingArea_;
    std::shared_ptr<rt::DisplayObject> mask_;
    // The strokes' holder: on top of the level while drawing, never a pointer target, so a
    // finger on an earlier stroke still lands on the writing area.
    std::shared_ptr<rt::Sprite> ink_;
    std::shared_ptr<rt::Shape> myShape_;
    std::shared_ptr<rt::Shape> alreadyDrawn_;
    std::uint32_t penColor_ = kDefaultPen;
    bool canPick_ = false;
    bool drawing_ = false;
    bool ended_ = false;
    // The stroke's smoothing: the pointer's last point and where the drawn line ends now.
    bool smoothing_ = false;
    rt::Point lastPoint_;
    rt::Point penAt_;
};

}  // namespace kv
