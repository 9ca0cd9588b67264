#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The device and application services the game may ask for. Every call is allowed to fail
// quietly: the game shows no errors.
class Services {
  public:
    virtual ~Services() = default;

    // Opens a web address in the system browser. Only http and https are ever opened; false
    // when the address or the platform refuses.
    virtual bool openUrl(const std::string& url, bool newWindow) = 0;
    // Whether the photo gallery takes images now.
    virtual bool galleryAvailable() const = 0;
    // Adds a picture (straight RGBA, row by row from the top) to the gallery, off the main
    // thread. Nothing happens when the gallery takes no images.
    virtual void addToGallery(int width, int height, std::vector<std::uint8_t> rgba) = 0;
    // Keeps the screen from sleeping while true.
    virtual void setKeepAwake(bool awake) = 0;
    // Ends the app after the current frame with `code`.
    virtual void exit(int code) = 0;
    // The exit code once the app has asked to end; the host ends its loop after the frame.
    virtual std::optional<int> exitRequested() const = 0;
    // Milliseconds since the app started (the virtual clock when headless).
    virtual double nowMs() const = 0;
};

}  // namespace platform
