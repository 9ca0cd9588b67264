/*
 * Maps the touch screen's finger numbers to small ids that start at 1, which leaves 0 to mean "not
 * down".
 */
#include "platform/input/FingerIds.h"

#include <algorithm>

namespace platform {

int FingerIds::press(std::int64_t finger) {
    if (const int known = find(finger)) return known;
    auto taken = [this](int id) {
        return std::any_of(down_.begin(), down_.end(),
                           [id](const auto& entry) { return entry.second == id; });
    };
    // Takes the lowest free id: with 1 and 3 down, the next finger gets 2.
    int id = 1;
    while (taken(id))
        ++id;
    down_[finger] = id;
    return id;
}

int FingerIds::find(std::int64_t finger) const {
    const auto found = down_.find(finger);
    return found == down_.end() ? 0 : found->second;
}

int FingerIds::release(std::int64_t finger) {
    const int id = find(finger);
    down_.erase(finger);
    return id;
}

}  // namespace platform
