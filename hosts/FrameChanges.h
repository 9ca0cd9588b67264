#pragma once

#include <cstdint>
#include <optional>

#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {

// Whether a frame would show something new: a window whose stage looks as it did when it was
// last drawn (no property, child, picture, drawing or filter changed, so no tween moved and no
// tap changed anything) and whose drawable kept its size still shows that frame, and drawing it
// again would only cost the processor and the battery.
class FrameChanges {
  public:
    // Whether `stage`, drawn by `renderer` on its drawable, differs from the frame noted last
    // (a bitmap drawn into on the GPU since counts as a difference, unless it is the renderer's
    // picture of that very frame, all the stage shows); true when that cannot be told from the
    // tree. Notes the frame as shown: the caller draws it when this gives true.
    bool changed(const Stage& stage, const Renderer& renderer);
    // The window may have lost what it showed (uncovered, shown again): the next frame is drawn.
    void forget() { shown_.reset(); }

  private:
    std::optional<std::uint64_t> shown_;
};

}  // namespace rt
