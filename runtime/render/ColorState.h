#pragma once

#include <array>
#include <optional>

#include "runtime/display/Filters.h"

namespace rt::render {

// A colour transform per channel (multiply, then add) on straight colour in 0..1. Alpha, the
// full tint and the fill colour of vector art are all of this kind, so they travel in the
// vertex data and never split a batch.
struct ChannelTransform {
    std::array<float, 4> multiplier{1, 1, 1, 1};
    std::array<float, 4> offset{0, 0, 0, 0};

    // `inner` first, then this.
    ChannelTransform after(const ChannelTransform& inner) const;
    static ChannelTransform from(const ColorTransform& transform, float alpha);
};

// The colour a draw gets from the objects above it: first the per-vertex transform, then the
// matrix (null for none; Flash's layout, offsets in 0..255), which the shader takes as a
// uniform. The colour-matrix filters of an
// object apply to its content before its tint and alpha, as a filter does in Flash.
struct ColorState {
    ChannelTransform vertex;
    std::optional<ColorMatrix> matrix;

    // The state for the content of an object with these colour effects.
    ColorState within(const ColorTransform* transform, float alpha,
                      const FilterList& filters) const;
};

// Whether `matrix` (none counts too) leaves alpha as it is.
bool keepsAlpha(const std::optional<ColorMatrix>& matrix);
// Whether colour drawn this way keeps an opaque pixel opaque.
bool staysOpaque(const ChannelTransform& vertex, const std::optional<ColorMatrix>& matrix);

}  // namespace rt::render
