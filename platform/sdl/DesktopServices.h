#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/Services.h"
#include "platform/gallery/GalleryWriter.h"
#include "platform/url/SystemBrowser.h"

namespace platform {

// The device services of the desktop: the system browser through xdg-open, photos as PNG
// files in the user's pictures folder, the screen saver held off through SDL, a monotonic
// clock.
class DesktopServices final : public Services {
  public:
    // Photos go to `galleryFolder` (see galleryFolder() in platform/gallery/PicturesFolder.h),
    // their names starting with `photoPrefix`.
    DesktopServices(std::string galleryFolder, std::string photoPrefix);

    bool openUrl(const std::string& url, bool newWindow) override;
    bool galleryAvailable() const override;
    void addToGallery(int width, int height, std::vector<std::uint8_t> rgba) override;
    void setKeepAwake(bool awake) override;
    void exit(int code) override;
    std::optional<int> exitRequested() const override { return exitCode_; }
    double nowMs() const override;

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    SystemBrowser browser_;
    GalleryWriter gallery_;
    std::optional<int> exitCode_;
};

}  // namespace platform
