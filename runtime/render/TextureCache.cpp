/*
 * Maps each picture's address to a GL texture and brings that texture up to date when the picture
 * is asked for. textureFor settles pending decoding first, then checks that the entry still
 * belongs to this picture, and uploads only if the version differs. Entries own their textures but
 * not their pictures, so collectGarbage has to be called to free what expired pictures leave
 * behind.
 */
#include "runtime/render/TextureCache.h"

#include "runtime/assets/Dxt5Blocks.h"
#include "runtime/render/GlExtensions.h"

namespace rt::render {
namespace {

// Compares control blocks, not addresses, so it can tell a new picture from an expired one that
// lived at the same address.
bool sameOwner(const std::weak_ptr<TextureSource>& a, const std::shared_ptr<TextureSource>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

std::size_t bytesOf(const TextureSource& source) {
    if (source.format == PixelFormat::Dxt5) return dxt5BlockBytes(source.width, source.height);
    // The cast comes first so that the product is computed in size_t: 32768 x 16384 x 4 is 2^31,
    // one more than a 32-bit int holds.
    return static_cast<std::size_t>(source.width) * source.height * 4;
}

// Works on the texture bound at the time, so the caller binds first. `sameSize` lets RGBA pixels
// overwrite the existing storage instead of allocating it again.
void upload(const TextureSource& source, bool sameSize) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (source.format == PixelFormat::Dxt5) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, source.width,
                               source.height, 0, static_cast<GLsizei>(bytesOf(source)),
                               source.pixels.data());
    } else if (sameSize) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width, source.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, source.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, source.width, source.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, source.pixels.data());
    }
}

}  // namespace

TextureCache::TextureCache(TextureBinding& binding)
    : binding_(binding),
      takesDxt5_(hasGlExtension("GL_EXT_texture_compression_s3tc") ||
                 hasGlExtension("GL_ANGLE_texture_compression_dxt5")) {}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_)
        binding_.destroy(entry.texture);
}

GLuint TextureCache::textureFor(const std::shared_ptr<TextureSource>& source) {
    if (!source || source->width <= 0 || source->height <= 0) return 0;
    // A page still being decoded is waited for: a frame never shows a picture missing.
    if (source->pending) {
        if (!source->pending->finish()) return 0;
        source->pending.reset();
    }
    // This adds an empty entry for a new picture. If a check below returns early, its source stays
    // unset, which counts as expired, so collectGarbage removes it.
    Entry& entry = entries_[source.get()];
    // The address may belong to a new picture once the old one is gone.
    if (entry.texture && !sameOwner(entry.source, source)) {
        binding_.destroy(entry.texture);
        entry = Entry{};
    }
    // This comes before the size check because a picture that dropped its pixels would fail that
    // one, though its texture is current.
    if (entry.texture && entry.version == source->version) return entry.texture;
    // With too few bytes, GL would read past the end of the vector. A texture uploaded earlier
    // stays in use, and the version is left unrecorded, so the next call tries again.
    if (source->pixels.size() < bytesOf(*source)) return entry.texture;
    // Blocks this GPU cannot read would show as noise: better nothing.
    if (source->format == PixelFormat::Dxt5 && !takesDxt5_) return entry.texture;
    if (!entry.texture) {
        entry.texture = binding_.create();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Pictures are nearly all drawn smooth: they start that way.
        binding_.bindFiltered(entry.texture, source->smoothing);
        upload(*source, false);
    } else {
        binding_.bind(entry.texture);
        upload(*source, entry.width == source->width && entry.height == source->height);
    }
    entry.source = source;
    entry.version = source->version;
    entry.width = source->width;
    entry.height = source->height;
    // The GL copy is all a page needs from now on.
    if (source->dropPixelsOnceUploaded) std::vector<std::uint8_t>().swap(source->pixels);
    return entry.texture;
}

void TextureCache::collectGarbage() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            binding_.destroy(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt::render
