#include "game/screens/ConfettiPiece.h"

#include "runtime/core/Env.h"
#include "runtime/core/Random.h"

namespace kv {

ConfettiPiece::ConfettiPiece(float maxSize)
    : maxSize_num(maxSize), shape_(std::make_shared<rt::Shape>()) {
    className = "ConfettiPiece";
    addChild(shape_);
    // The listener lives exactly as long as the piece.
    addEventListener(rt::EventType::AddedToStage, [this](rt::Event&) { drawShape(); });
}

void ConfettiPiece::drawShape() {
    rt::Random* random = rt::env().random;
    auto r = [random] { return random ? static_cast<float>(random->next()) : 0.5f; };
    const float size = maxSize_num;
    const float q1 = r() * size, q2 = r() * size, q3 = r() * size, q4 = r() * size;
    rt::Graphics& g = shape_->graphics;
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawPolygon({{q1, 0}, {size, q2}, {q3, size}, {0, q4}});
    g.endFill();
    // Its bounding box is the whole square, so half the size centres it on the origin.
    shape_->x = -size / 2;
    shape_->y = -size / 2;
}

}  // namespace kv
