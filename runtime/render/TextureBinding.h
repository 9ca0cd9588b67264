#pragma once

#include <optional>
#include <unordered_map>

#include "runtime/render/GL.h"

namespace rt::render {

// The texture bound for drawing and the filter each texture was last given, kept so that a
// draw calls GL only for what changes. The renderer makes and deletes every texture of its own
// through here: GL hands a deleted texture's id to the next texture it makes, and a new
// texture starts with GL's own filters (which read mipmaps the renderer never makes), so what
// is known of an id is forgotten whenever one is made or deleted.
class TextureBinding {
  public:
    // A new texture, bound.
    GLuint create();
    // Deletes `texture` (0 does nothing) and sets it to 0.
    void destroy(GLuint& texture);
    void bind(GLuint texture);
    // Binds `texture` and has it read linearly when `smooth`, else the nearest texel.
    void bindFiltered(GLuint texture, bool smooth);
    // After code outside the renderer may have bound a texture of its own.
    void forgetBinding() { bound_.reset(); }

  private:
    std::optional<GLuint> bound_;
    std::unordered_map<GLuint, bool> smooth_;
};

}  // namespace rt::render
