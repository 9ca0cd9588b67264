#pragma once

namespace rt {

// How loud a channel plays and where it sits, as Flash's SoundTransform: volume 1 is the
// sound as recorded, above 1 amplifies; pan runs from -1 (left) through 0 to 1 (right).
struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;
};

}  // namespace rt
