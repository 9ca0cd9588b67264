#pragma once

#include <cstdint>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/ColorState.h"
#include "runtime/render/RenderContext.h"

namespace rt::render {

// The bounds of `object` in its own space, leaving out what changes every frame: those of its
// opaque background and of its kept picture.
Rect stillBounds(const DisplayObject& object);

// One walk over a display tree into the current render target, back to front. Invisible
// objects, objects of alpha 0 and objects that serve as masks are skipped with all they hold.
class SceneDrawer {
  public:
    // `root` is the object whose space the current target's rootToTarget starts from.
    SceneDrawer(RenderContext& context, const DisplayObject& root)
        : context_(context), root_(root) {}

    // Draws `object` (its own transform, colour, filters and mask counting) inside a parent
    // whose space maps to target pixels by `parentToTarget`.
    void drawObject(const DisplayObject& object, const Matrix& parentToTarget,
                    const ColorState& color);
    // Draws what `object` shows and holds, `toTarget` being its own space's mapping.
    void drawContent(const DisplayObject& object, const Matrix& toTarget, const ColorState& color);
    // Makes the pictures that drawing what `object` holds would make or add rows to, and draws
    // nothing else. Made before the drawing, they leave it in one run: made within it, each
    // would wait on the way in for what was drawn before it (where GL draws on the CPU).
    void makePictures(const DisplayObject& object, const Matrix& toTarget);
    // Whether something `object` holds, a few holders deep at most, will cover the whole
    // target with its opaque background, as a screen's backdrop does: what the target held
    // before, its clear included, is then never seen.
    bool coveredByABackdrop(const DisplayObject& object, const Matrix& toTarget,
                            const ColorState& color, int holdersDeep = 4) const;

  private:
    // The colour of what `object` shows and holds, under a parent of colour `parent`.
    static ColorState contentColor(const DisplayObject& object, const ColorState& parent);
    // A bitmap cut by a mask of one plain shape, drawn in one pass where it can be.
    bool drawThroughMaskShape(const DisplayObject& object, const DisplayObject& mask,
                              const Matrix& toTarget, const ColorState& color);
    // What `object` shows and holds, over its opaque background when it has one.
    void drawDirectly(const DisplayObject& object, const Matrix& toTarget,
                      const ColorState& parentColor);
    // The object's opaque background, when it has one, over its bounds.
    void drawBackground(const DisplayObject& object, const Matrix& toTarget,
                        const ColorState& color);

    // Through a picture of the object at the target's resolution, kept while it stays the
    // same: blurred by `blur` (in target pixels) when that is more than a pixel, else as it is
    // (cacheAsBitmap). A kept picture leaves out what changes every frame: it is kept in parts,
    // the run of drawing under the first live object, the run between it and the next, and so
    // on, and each live object is drawn between them.
    void drawThroughPicture(const DisplayObject& object, const Matrix& toTarget,
                            const ColorState& parentColor, Point blur);
    // `bounds`: the target bounds of what the whole picture holds.
    void drawPicturePart(const DisplayObject& object, const Matrix& toTarget,
                         const ColorState& parentColor, Point blur, const Rect& bounds,
                         const PicturePart& part, bool keepable);
    // Draws `content`, the picture of `part`, onto the target.
    void showPicture(const DisplayObject& object, const ColorState& parentColor,
                     const PicturePart& part, const Framebuffer& content, bool blurred,
                     bool filled);
    // Part `part` of the object (the whole for -1) drawn straight into the target.
    void drawPartDirectly(const DisplayObject& object, const Matrix& toTarget,
                          const ColorState& parentColor, int part);
    // `live`, inside `kept`, as it would be drawn in the walk over `kept`, with the lists of
    // `scratch`.
    void drawLive(const DisplayObject& kept, const DisplayObject& live, const Matrix& toTarget,
                  const ColorState& parentColor, PictureScratch& scratch);
    // The lists of the picture drawn `depth` pictures deep.
    PictureScratch& scratchAt(std::size_t depth);
    // The first of the children of a container drawn under `parentToTarget` and `color` that
    // can show: one whose opaque background covers the whole target, as a screen's backdrop
    // does, hides everything drawn before it. Within one part of a kept picture every child is
    // walked, for the live objects it counts.
    std::size_t firstShown(const std::vector<DisplayObjectPtr>& children,
                           const Matrix& parentToTarget, const ColorState& color) const;
    bool coversTarget(const DisplayObject& object, const Matrix& parentToTarget,
                      const ColorState& parentColor) const;
    // Whether a leaf reached now is drawn: always, unless only one part of a kept picture is
    // or only pictures are made.
    bool inPart() const { return !picturesOnly_ && (part_ < 0 || livePassed_ == part_); }
    // Runs `draw` with only part `part` of a kept picture drawn (all of it for -1), then goes
    // back to the part drawn before.
    template <typename Draw>
    void drawWithinPart(int part, Draw draw) {
        if (part < 0) return draw();
        const int outerPart = part_, outerPassed = livePassed_;
        part_ = part;
        livePassed_ = 0;
        draw();
        part_ = outerPart;
        livePassed_ = outerPassed;
    }

    void drawMaskShape(const DisplayObject& mask, const Matrix& toTarget);
    // Applies `mask`; false when it hides everything (nothing needs drawing then).
    bool pushMask(const DisplayObject& mask, bool& usedScissor);
    void popMask(const DisplayObject& mask, bool usedScissor);
    Matrix maskToTarget(const DisplayObject& mask) const;

    RenderContext& context_;
    const DisplayObject& root_;
    // While one part of a kept picture is drawn: which one (-1 when the whole tree is), and
    // how many live objects the walk has gone by.
    int part_ = -1;
    int livePassed_ = 0;
    // While on, the walk only makes pictures.
    bool picturesOnly_ = false;
    // How many pictures are being drawn, one within another.
    std::size_t pictureDepth_ = 0;
};

}  // namespace rt::render
