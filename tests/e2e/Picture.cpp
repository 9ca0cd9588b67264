/*
 * Decodes an image file into rows of packed colours and counts the distinct ones.
 */
#include "e2e/Picture.h"

#include <unordered_set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace e2e {

Picture readPng(const std::string& file) {
    Picture picture;
    int channels = 0;
    // The last argument asks for three bytes a pixel whatever the file stores, so the step of 3 *
    // i below holds for grey pictures and those with alpha too.
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!data) return {};
    const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = data + 3 * i;
        picture.pixels.push_back(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
    stbi_image_free(data);
    return picture;
}

std::size_t colourCount(const Picture& picture) {
    return std::unordered_set<std::uint32_t>(picture.pixels.begin(), picture.pixels.end()).size();
}

}  // namespace e2e
