#pragma once

#include <algorithm>
#include <utility>

namespace rt::render {

// A run of whole target rows, from `top` to before `bottom`, across the whole width: what a
// picture drawn a band at a time holds so far.
struct RowSpan {
    int top = 0, bottom = 0;

    bool empty() const { return bottom <= top; }
    bool holds(const RowSpan& o) const { return o.empty() || (top <= o.top && o.bottom <= bottom); }
    RowSpan cut(const RowSpan& o) const {
        return {std::max(top, o.top), std::min(bottom, o.bottom)};
    }
    // The run from the first row of either to the last of either.
    RowSpan spanning(const RowSpan& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(top, o.top), std::max(bottom, o.bottom)};
    }
    // The run this one and `o` make up together where they meet or overlap; else `o`.
    RowSpan joined(const RowSpan& o) const {
        if (empty() || o.empty() || o.bottom < top || bottom < o.top) return o;
        return spanning(o);
    }
    // The rows of `wanted` that this one does not hold: those above it, then those below it.
    std::pair<RowSpan, RowSpan> missingFrom(const RowSpan& wanted) const {
        if (empty()) return {wanted, {}};
        return {wanted.cut({wanted.top, top}), wanted.cut({bottom, wanted.bottom})};
    }
};

}  // namespace rt::render
