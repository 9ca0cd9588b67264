#include "runtime/render/Shaders.h"

#include <string>

namespace rt::render {
namespace {

// The vertex layout all programs share: aCorner holds the position in target pixels (xy) and
// the texture coordinates (zw). uProjection maps target pixels to clip space: scale in xy,
// offset in zw.
constexpr const char* kVertexInputs = R"(
attribute vec4 aCorner;
attribute vec4 aMultiplier;
attribute vec4 aOffset;
uniform vec4 uProjection;
vec4 clipPosition() {
    return vec4(aCorner.xy * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

constexpr const char* kVertexMain = R"(
varying vec2 vUV;
varying vec4 vMultiplier;
varying vec4 vOffset;
void main() {
    vUV = aCorner.zw;
    vMultiplier = aMultiplier;
    vOffset = aOffset;
    gl_Position = clipPosition();
}
)";

// Per vertex, premultiplied: the colour of a solid vertex (white through its transform), or for
// a picture's vertex the factor that scales its premultiplied texels (its multiplier on
// straight colour, times alpha).
constexpr const char* kPaintVertexMain = R"(
varying vec2 vUV;
varying vec4 vColor;
void main() {
    vUV = aCorner.zw;
    vec4 solid = clamp(aMultiplier + aOffset, 0.0, 1.0);
    vec4 color = aCorner.z < -0.5 ? solid : aMultiplier;
    vColor = vec4(color.rgb * color.a, color.a);
    gl_Position = clipPosition();
}
)";

const std::string kVertexShader = std::string(kVertexInputs) + kVertexMain;
const std::string kPaintVertexShader = std::string(kVertexInputs) + kPaintVertexMain;

constexpr const char* kFillFragment = R"(
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

constexpr const char* kPictureFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUV;
varying vec4 vColor;
void main() {
    gl_FragColor = mix(texture2D(uTexture, vUV), vec4(1.0), step(vUV.x, -0.5)) * vColor;
}
)";

// With FILTERED defined, the colour matrix follows.
constexpr const char* kTintedFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform mat4 uColorMatrix;
uniform vec4 uColorOffset;
varying vec2 vUV;
varying vec4 vMultiplier;
varying vec4 vOffset;
void main() {
    vec4 texel = mix(texture2D(uTexture, vUV), vec4(1.0), step(vUV.x, -0.5));
    vec3 rgb = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    vec4 color = clamp(vec4(rgb, texel.a) * vMultiplier + vOffset, 0.0, 1.0);
#ifdef FILTERED
    color = clamp(uColorMatrix * color + uColorOffset, 0.0, 1.0);
#endif
    gl_FragColor = vec4(color.rgb * color.a, color.a);
}
)";

std::string filteredFragment() {
    return std::string("#define FILTERED\n") + kTintedFragment;
}

// A picture shown as it is, one texel to a pixel: the least a fragment can do, which software
// GL copies on its fastest path.
constexpr const char* kCopyFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUV;
void main() {
    gl_FragColor = texture2D(uTexture, vUV);
}
)";

constexpr const char* kMaskFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUV;
void main() {
    float alpha = mix(texture2D(uTexture, vUV).a, 1.0, step(vUV.x, -0.5));
    if (alpha < 0.5) discard;
    gl_FragColor = vec4(0.0);
}
)";

// Taps spaced at most two texels apart with linear filtering average every texel between
// them, so the taps together make a box as wide as the blur.
std::string blurFragment() {
    return R"(
precision mediump float;
uniform sampler2D uTexture;
uniform vec2 uStep;
uniform float uTaps;
varying vec2 vUV;
void main() {
    vec4 sum = vec4(0.0);
    vec2 first = vUV - uStep * (uTaps - 1.0) * 0.5;
    for (int i = 0; i < )" +
           std::to_string(kMaxBlurTaps) + R"(; ++i) {
        if (float(i) >= uTaps) break;
        sum += texture2D(uTexture, first + uStep * float(i));
    }
    gl_FragColor = sum / uTaps;
}
)";
}

}  // namespace

Shaders::Shaders()
    : fill(kPaintVertexShader.c_str(), kFillFragment),
      picture(kPaintVertexShader.c_str(), kPictureFragment),
      tinted(kVertexShader.c_str(), kTintedFragment),
      filtered(kVertexShader.c_str(), filteredFragment().c_str()),
      copy(kVertexShader.c_str(), kCopyFragment),
      mask(kVertexShader.c_str(), kMaskFragment),
      blur(kVertexShader.c_str(), blurFragment().c_str()) {}

}  // namespace rt::render
