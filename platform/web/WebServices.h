#pragma once

#include <optional>
#include <string>

#include "platform/Services.h"

namespace platform {

// The device services of a browser: addresses open in a new tab (without access back to the
// game's page), photos become PNG files through the browser's own asynchronous encoder and are
// shared where the browser can share files or else downloaded, the screen is kept awake with
// a wake lock where there is one, and the clock is the page's.
class WebServices final : public Services {
  public:
    // Photos are named `photoPrefix`-<time>.png.
    explicit WebServices(std::string photoPrefix);

    bool openUrl(const std::string& url, bool newWindow) override;
    bool galleryAvailable() const override { return true; }
    void addToGallery(int width, int height, std::vector<std::uint8_t> rgba) override;
    void setKeepAwake(bool awake) override;
    void exit(int code) override { exitCode_ = code; }
    std::optional<int> exitRequested() const override { return exitCode_; }
    double nowMs() const override;

  private:
    const std::string photoPrefix_;
    const double startMs_;
    std::optional<int> exitCode_;
};

}  // namespace platform
