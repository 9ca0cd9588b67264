#include "runtime/render/Shaders.h"

#include <string>

namespace rt::render {
namespace {

// uProjection maps target pixels to clip space: scale in xy, offset in zw.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUV;
attribute vec4 aMultiplier;
attribute vec4 aOffset;
uniform vec4 uProjection;
varying vec2 vUV;
varying vec4 vMultiplier;
varying vec4 vOffset;
void main() {
    vUV = aUV;
    vMultiplier = aMultiplier;
    vOffset = aOffset;
    gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
}
)";

constexpr const char* kSpriteFragment = R"(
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
    color = clamp(uColorMatrix * color + uColorOffset, 0.0, 1.0);
    gl_FragColor = vec4(color.rgb * color.a, color.a);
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
    : sprite(kVertexShader, kSpriteFragment),
      mask(kVertexShader, kMaskFragment),
      blur(kVertexShader, blurFragment().c_str()) {}

}  // namespace rt::render
