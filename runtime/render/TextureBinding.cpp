/*
 * Each request is compared with the last state recorded here, and GL is called only when they
 * differ.
 */
#include "runtime/render/TextureBinding.h"

namespace rt::render {

GLuint TextureBinding::create() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    smooth_.erase(texture);
    bind(texture);
    return texture;
}

void TextureBinding::destroy(GLuint& texture) {
    if (!texture) return;
    glDeleteTextures(1, &texture);
    smooth_.erase(texture);
    // GL binds texture 0 in place of a deleted texture that was bound.
    if (bound_ == texture) bound_ = 0;
    texture = 0;
}

void TextureBinding::bind(GLuint texture) {
    // After forgetBinding the optional is empty and equals no id, not even 0, so the next bind
    // reaches GL.
    if (bound_ == texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    bound_ = texture;
}

void TextureBinding::bindFiltered(GLuint texture, bool smooth) {
    bind(texture);
    auto known = smooth_.find(texture);
    // An id without an entry gets its filters even when `smooth` is false, since GL's defaults
    // match neither choice.
    if (known != smooth_.end() && known->second == smooth) return;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    smooth_[texture] = smooth;
}

}  // namespace rt::render
