#pragma once

#include <type_traits>

namespace rt::render {

// Something to call back while a call runs (drawing a mask's shape, a stroke's triangles),
// passed without being copied: unlike std::function it never takes memory, so masks and
// translucent strokes cost no allocation per frame. It must not outlive the call it is given to.
class DrawCallback {
  public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, DrawCallback>) DrawCallback(F&& f)
        : object_(const_cast<void*>(static_cast<const void*>(&f))),
          call_([](void* object) { (*static_cast<std::remove_reference_t<F>*>(object))(); }) {}

    void operator()() const { call_(object_); }

  private:
    void* object_;
    void (*call_)(void*);
};

}  // namespace rt::render
