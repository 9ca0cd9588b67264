/*
 * Passes each request of the game on to the system browser, the gallery writer or SDL, and keeps
 * only the exit code and the start time itself.
 */
#include "platform/sdl/DesktopServices.h"

#include <SDL2/SDL_video.h>

#include <utility>

#include "platform/url/WebAddress.h"

namespace platform {

DesktopServices::DesktopServices(std::string galleryFolder, std::string photoPrefix)
    : gallery_(std::move(galleryFolder), std::move(photoPrefix)) {}

bool DesktopServices::openUrl(const std::string& url, bool /*newWindow*/) {
    // The desktop's browser decides between a tab and a window itself.
    return isWebAddress(url) && browser_.open(url);
}

bool DesktopServices::galleryAvailable() const {
    return gallery_.available();
}

void DesktopServices::addToGallery(int width, int height, std::vector<std::uint8_t> rgba) {
    gallery_.add({width, height, std::move(rgba)});
}

void DesktopServices::setKeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// Only notes the code; nothing stops here, and the caller sees it through exitRequested().
void DesktopServices::exit(int code) {
    exitCode_ = code;
}

// Milliseconds since this object was made, with fractions; changes to the system's time do not
// move it.
double DesktopServices::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
        .count();
}

}  // namespace platform
