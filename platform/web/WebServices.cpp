#include "platform/web/WebServices.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/url/WebAddress.h"

namespace platform {

namespace {

// Always a new tab, so the game stays where it is; the new page cannot reach back into it.
EM_JS(void, openInNewTab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

// Copies the pixels into a canvas of their own before it returns; the browser encodes the
// PNG later, off the game's frame, and shares it where it can share files, else downloads it.
EM_JS(void, sharePhoto, (const std::uint8_t* rgba, int width, int height, const char* prefix), {
    var canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    var pixels = new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4));
    canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    var name =
        UTF8ToString(prefix) + "-" + new Date().toISOString().replace(/ [:.] / g, "-") + ".png";
    function download(blob) {
        var link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(
            function() { URL.revokeObjectURL(link.href); }, 60000);
    }
    canvas.toBlob(
        function(blob) {
            if (!blob) return;
            var file = new File([blob], name, {
                type:
                    "image/png"
            });
            if (navigator.canShare && navigator.canShare({files : [file]})) {
                navigator.share({files : [file]}).catch(function(error) {
                    // The parent closed the share sheet: nothing more to do.
                    if (error.name != = "AbortError") download(blob);
                });
            } else {
                download(blob);
            }
        },
        "image/png");
});

// A screen wake lock where the browser has one; it lapses by itself in the background.
EM_JS(void, keepScreenAwake, (bool awake), {
    if (!navigator.wakeLock) return;
    if (!awake) {
        if (Module.kvWakeLock) Module.kvWakeLock.release();
        Module.kvWakeLock = null;
        return;
    }
    navigator.wakeLock.request("screen")
        .then(function(lock) { Module.kvWakeLock = lock; })
        .catch(function(){});
});

}  // namespace

WebServices::WebServices(std::string photoPrefix)
    : photoPrefix_(std::move(photoPrefix)), startMs_(emscripten_get_now()) {}

bool WebServices::openUrl(const std::string& url, bool /*newWindow*/) {
    if (!isWebAddress(url)) return false;
    openInNewTab(url.c_str());
    return true;
}

void WebServices::addToGallery(int width, int height, std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    sharePhoto(rgba.data(), width, height, photoPrefix_.c_str());
}

void WebServices::setKeepAwake(bool awake) {
    keepScreenAwake(awake);
}

double WebServices::nowMs() const {
    return emscripten_get_now() - startMs_;
}

}  // namespace platform
