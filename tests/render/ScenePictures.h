#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt::testing {

// A picture in straight RGBA, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A frame read back from GL (premultiplied) as a picture for a file.
Picture pictureOfFrame(int width, int height, const std::vector<std::uint8_t>& premultiplied);
bool savePng(const std::string& path, const Picture& picture);
// An empty picture when the file is missing or unreadable.
Picture loadPng(const std::string& path);

// How far two pictures differ: the largest difference of one channel, and how many pixels
// differ by more than `tolerance` in some channel. Pictures of different sizes differ
// everywhere.
struct PictureDifference {
    int largest = 0;
    long pixelsBeyondTolerance = 0;
};
PictureDifference compare(const Picture& a, const Picture& b, int tolerance);

// The test scene rendered headless at 480 x 800.
Picture renderTestSceneHeadless();

}  // namespace rt::testing
