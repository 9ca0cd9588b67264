#pragma once

#include <algorithm>
#include <vector>

// The middle of the timings of a benchmark, which one slow frame (the machine busy elsewhere)
// does not move.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
