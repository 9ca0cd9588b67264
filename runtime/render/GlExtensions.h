#pragma once

#include <string_view>

namespace rt::render {

// Whether the current GL context lists the extension `name`, matched as a whole word (so that
// "GL_EXT_texture_compression_s3tc" is not found in "GL_EXT_texture_compression_s3tc_srgb").
bool hasGlExtension(std::string_view name);

// Whether the current GL context is Mesa's llvmpipe, which draws on the CPU.
bool glDrawsOnLlvmpipe();

}  // namespace rt::render
