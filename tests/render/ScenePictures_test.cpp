#include "tests/render/ScenePictures.h"

#include <gtest/gtest.h>

namespace rt::testing {
namespace {

const std::string kHeadlessPicture = std::string(KV_DOCS_DIR) + "/render-test-scene-headless.png";
const std::string kWindowPicture = std::string(KV_DOCS_DIR) + "/render-test-scene-window.png";

// The scene as it renders now still looks like the picture kept in the docs.
TEST(ScenePictures, HeadlessSceneMatchesTheKeptPicture) {
    Picture kept = loadPng(kHeadlessPicture);
    ASSERT_FALSE(kept.rgba.empty()) << kHeadlessPicture;
    auto difference = compare(renderTestSceneHeadless(), kept, 3);
    EXPECT_EQ(difference.pixelsBeyondTolerance, 0) << "largest difference " << difference.largest;
}

// The same frame in a real window (kept from a run under Xvfb) and headless.
TEST(ScenePictures, WindowAndHeadlessPicturesAgree) {
    Picture window = loadPng(kWindowPicture), headless = loadPng(kHeadlessPicture);
    if (window.rgba.empty()) GTEST_SKIP() << "no window picture kept yet";
    ASSERT_FALSE(headless.rgba.empty());
    auto difference = compare(window, headless, 3);
    EXPECT_EQ(difference.pixelsBeyondTolerance, 0) << "largest difference " << difference.largest;
}

}  // namespace
}  // namespace rt::testing
