#pragma once

#include <cstdint>
#include <map>

namespace platform {

// Gives each finger that is down a small pointer id of its own (1, 2, ...), whatever large
// number the touch screen uses for it; an id is free again once its finger lifts.
class FingerIds {
  public:
    // The id for a finger that touches down.
    int press(std::int64_t finger);
    // The id of a finger that is down; 0 when it is not known.
    int find(std::int64_t finger) const;
    // The id of a finger that lifts (0 when not known); the id is free afterwards.
    int release(std::int64_t finger);

  private:
    std::map<std::int64_t, int> down_;
};

}  // namespace platform
