#pragma once

#include <memory>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace kv {

// One piece of confetti: a random four-cornered shape, one corner on each side of a square of
// `maxSize_num`, centred on the piece's origin and filled black (the confetti tints it). It
// draws its shape when it reaches the stage.
class ConfettiPiece : public rt::MovieClip {
  public:
    explicit ConfettiPiece(float maxSize = 8);

    // The side of the square the shape is drawn in; the piece reports it as its width and
    // its height, whatever its scale or rotation.
    const float maxSize_num;

  private:
    void drawShape();
    std::shared_ptr<rt::Shape> shape_;
};

}  // namespace kv
