#pragma once

#include "runtime/display/MovieClip.h"

namespace kv {

// Hosts the level of the chosen profession.
class KVContainer : public rt::MovieClip {
  public:
    void init() {}
    void removeListeners() {}
};

}  // namespace kv
