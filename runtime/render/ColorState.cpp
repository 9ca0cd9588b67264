#include "runtime/render/ColorState.h"

namespace rt::render {
namespace {

UnitColorMatrix diagonal(const ChannelTransform& t) {
    UnitColorMatrix m{};
    for (int row = 0; row < 4; ++row) {
        m[row * 5 + row] = t.multiplier[row];
        m[row * 5 + 4] = t.offset[row];
    }
    return m;
}

}  // namespace

ChannelTransform ChannelTransform::after(const ChannelTransform& inner) const {
    ChannelTransform out;
    for (int i = 0; i < 4; ++i) {
        out.multiplier[i] = inner.multiplier[i] * multiplier[i];
        out.offset[i] = inner.offset[i] * multiplier[i] + offset[i];
    }
    return out;
}

ChannelTransform ChannelTransform::from(const ColorTransform& t, float alpha) {
    return {{t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier * alpha},
            {t.redOffset / 255.0f, t.greenOffset / 255.0f, t.blueOffset / 255.0f,
             t.alphaOffset / 255.0f}};
}

UnitColorMatrix toUnitMatrix(const ColorMatrix& flash) {
    UnitColorMatrix m = flash;
    for (int row = 0; row < 4; ++row)
        m[row * 5 + 4] /= 255.0f;
    return m;
}

UnitColorMatrix compose(const UnitColorMatrix& outer, const UnitColorMatrix& inner) {
    UnitColorMatrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float sum = col == 4 ? outer[row * 5 + 4] : 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += outer[row * 5 + k] * inner[k * 5 + col];
            out[row * 5 + col] = sum;
        }
    }
    return out;
}

ColorState ColorState::within(const ColorTransform* transform, float alpha,
                              const FilterList& filters) const {
    ChannelTransform own = ChannelTransform::from(transform ? *transform : ColorTransform{}, alpha);
    std::optional<UnitColorMatrix> ownMatrix;
    for (const Filter& filter : filters) {
        if (const auto* colorFilter = std::get_if<ColorMatrixFilter>(&filter)) {
            UnitColorMatrix m = toUnitMatrix(colorFilter->matrix);
            ownMatrix = ownMatrix ? compose(m, *ownMatrix) : m;
        }
    }
    if (!ownMatrix) return {vertex.after(own), matrix};
    // Everything above and this object's tint and alpha become one matrix after the filter's.
    UnitColorMatrix outer = diagonal(vertex.after(own));
    if (matrix) outer = compose(*matrix, outer);
    return {ChannelTransform{}, compose(outer, *ownMatrix)};
}

}  // namespace rt::render
