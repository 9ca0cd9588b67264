/*
 * Folds the colour effects of nested objects into one per-vertex transform and an optional matrix.
 * within takes the state from above and gives the state for an object's content: effects gather in
 * the vertex transform until a colour-matrix filter turns up, and then all of them move into the
 * matrix.
 */
#include "runtime/render/ColorState.h"

#include "runtime/color/ColorMatrixMath.h"

namespace rt::render {
namespace {

ColorMatrix diagonal(const ChannelTransform& t) {
    ColorMatrix m{};
    for (int row = 0; row < 4; ++row) {
        // Rows are five numbers long, so the multipliers land at 0, 6, 12 and 18 and the offsets
        // at 4, 9, 14 and 19.
        m[row * 5 + row] = t.multiplier[row];
        m[row * 5 + 4] = t.offset[row] * 255.0f;
    }
    return m;
}

}  // namespace

ChannelTransform ChannelTransform::after(const ChannelTransform& inner) const {
    ChannelTransform out;
    for (int i = 0; i < 4; ++i) {
        out.multiplier[i] = inner.multiplier[i] * multiplier[i];
        // The inner offset is scaled too: 0.2 under a multiplier of 0.5 and an offset of 0.1 gives
        // 0.2 * 0.5 + 0.1 = 0.2.
        out.offset[i] = inner.offset[i] * multiplier[i] + offset[i];
    }
    return out;
}

ChannelTransform ChannelTransform::from(const ColorTransform& t, float alpha) {
    return {{t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier * alpha},
            {t.redOffset / 255.0f, t.greenOffset / 255.0f, t.blueOffset / 255.0f,
             t.alphaOffset / 255.0f}};
}

ColorState ColorState::within(const ColorTransform* transform, float alpha,
                              const FilterList& filters) const {
    // Most objects, each confetti piece among them, change no colour.
    if (!transform && alpha == 1 && filters.empty()) return *this;
    ChannelTransform own = ChannelTransform::from(transform ? *transform : ColorTransform{}, alpha);
    std::optional<ColorMatrix> ownMatrix;
    for (const Filter& filter : filters) {
        if (const auto* colorFilter = std::get_if<ColorMatrixFilter>(&filter))
            ownMatrix = ownMatrix ? concatColorMatrices(*ownMatrix, colorFilter->matrix)
                                  : colorFilter->matrix;
    }
    if (!ownMatrix) return {vertex.after(own), matrix};
    // Everything above and this object's tint and alpha become one matrix after the filter's.
    ColorMatrix outer = diagonal(vertex.after(own));
    if (matrix) outer = concatColorMatrices(outer, *matrix);
    // The vertex transform runs before the matrix, so it must be neutral here; a tint left in it
    // would act before the filter.
    return {ChannelTransform{}, concatColorMatrices(*ownMatrix, outer)};
}

bool keepsAlpha(const std::optional<ColorMatrix>& matrix) {
    if (!matrix) return true;
    const ColorMatrix& m = *matrix;  // its alpha row
    return m[15] == 0 && m[16] == 0 && m[17] == 0 && m[18] == 1 && m[19] == 0;
}

bool staysOpaque(const ChannelTransform& vertex, const std::optional<ColorMatrix>& matrix) {
    // Errs towards false: a multiplier of 0.5 with an offset of 0.5 still gives 1, yet counts as
    // not opaque.
    return vertex.multiplier[3] >= 1 && vertex.offset[3] >= 0 && keepsAlpha(matrix);
}

}  // namespace rt::render
