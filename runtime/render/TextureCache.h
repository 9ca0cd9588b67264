#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/Texture.h"
#include "runtime/render/GL.h"
#include "runtime/render/TextureBinding.h"

namespace rt::render {

// The GL textures of the pictures on show. A picture is uploaded the first time it is drawn
// (after its pixels are decoded, waiting for them if need be) and again whenever its version
// changes; a picture that asks for it (an atlas page) then drops its pixels. The cache holds
// pictures weakly and frees the texture of one that is gone.
// Pictures in DXT5 blocks go up as they are where the context takes S3TC textures; elsewhere
// they get no texture (the asset library decodes them to RGBA for such a GPU: see takesDxt5).
class TextureCache {
  public:
    // With the GL context current; textures are made, bound and deleted through `binding`.
    explicit TextureCache(TextureBinding& binding);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture that shows `source` as it is now (0 for an empty picture).
    GLuint textureFor(const std::shared_ptr<TextureSource>& source);
    // Frees the textures of pictures that no longer exist.
    void collectGarbage();
    std::size_t size() const { return entries_.size(); }
    // Whether the context takes DXT5 textures (GL_EXT_texture_compression_s3tc or
    // GL_ANGLE_texture_compression_dxt5).
    bool takesDxt5() const { return takesDxt5_; }

  private:
    struct Entry {
        std::weak_ptr<TextureSource> source;
        GLuint texture = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };
    TextureBinding& binding_;
    std::unordered_map<const TextureSource*, Entry> entries_;
    bool takesDxt5_ = false;
};

}  // namespace rt::render
