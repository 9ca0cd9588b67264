/*
 * Carries out device requests through the page's own functions, turning away an address that is
 * not a web address and a photo whose bytes do not match its size.
 */
#include "platform/web/WebServices.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/url/WebAddress.h"
#include "platform/web/PageFunctions.h"

namespace platform {

WebServices::WebServices(std::string photoPrefix)
    : photoPrefix_(std::move(photoPrefix)), startMs_(emscripten_get_now()) {}

bool WebServices::openUrl(const std::string& url, bool /*newWindow*/) {
    if (!isWebAddress(url)) return false;
    kv_open_in_new_tab(url.c_str());
    return true;
}

void WebServices::addToGallery(int width, int height, std::vector<std::uint8_t> rgba) {
    // Four bytes a pixel: a photo of 2 by 3 must bring exactly 24, or it is dropped silently.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    kv_share_photo(rgba.data(), width, height, photoPrefix_.c_str());
}

void WebServices::setKeepAwake(bool awake) {
    kv_keep_screen_awake(awake);
}

// Milliseconds since this object was made, not since the page loaded.
double WebServices::nowMs() const {
    return emscripten_get_now() - startMs_;
}

}  // namespace platform
