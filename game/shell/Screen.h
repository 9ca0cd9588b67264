#pragma once

#include <memory>

#include "runtime/display/MovieClip.h"

namespace kv {

// A screen of the game: a library clip with its own behaviour. init() attaches its handlers
// (each only if no listener of that kind is attached yet, all weakly); remove() detaches them.
class Screen : public rt::MovieClip {
  public:
    using rt::MovieClip::MovieClip;

    virtual void init() {}
    virtual void remove() {}

  protected:
    // The shell this screen sits on, or null when its parent is not the shell.
    class Kivaro* shell() const;
};

}  // namespace kv
