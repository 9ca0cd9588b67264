#pragma once

#include <memory>

#include "runtime/display/Stage.h"
#include "runtime/display/Texture.h"
#include "runtime/render/Renderer.h"

namespace rt::testing {

// A 128 x 64 atlas page drawn by hand: a red ball (left half) and a green leaf (right half),
// premultiplied with soft edges, as the asset compiler makes them.
std::shared_ptr<TextureSource> makeTestAtlasPage();
// The ball or the leaf of `page`, centred on its owner's origin, 64 units across.
std::shared_ptr<TextureRegion> ballRegion(const std::shared_ptr<TextureSource>& page);
std::shared_ptr<TextureRegion> leafRegion(const std::shared_ptr<TextureSource>& page);

// A stage that uses every drawing feature of the renderer: atlas sprites, a hue turn, a full
// tint, alpha, blur, a circle mask and a rectangle mask, strokes and filled polygons (one with
// a hole), nested rotated and scaled groups, and a group drawn into a bitmap that is shown.
// `renderer` draws that bitmap while the scene is built.
std::shared_ptr<Stage> makeTestScene(Renderer& renderer);

}  // namespace rt::testing
