/*
 * Records in memory what the game asks of the device, for a host to read back; a photo is kept
 * only if the gallery takes it and it is whole.
 */
#include "platform/headless/HeadlessServices.h"

#include <utility>

#include "platform/url/WebAddress.h"

namespace platform {

HeadlessServices::HeadlessServices(std::string galleryFolder, std::string photoPrefix)
    : writer_(std::make_unique<GalleryWriter>(std::move(galleryFolder), std::move(photoPrefix))) {}

bool HeadlessServices::openUrl(const std::string& url, bool newWindow) {
    if (urlsRefused_ || !isWebAddress(url)) return false;
    openedUrls_.push_back({url, newWindow});
    return true;
}

bool HeadlessServices::galleryAvailable() const {
    // Without a folder there is no writer, and photos are then only recorded.
    return !galleryRefuses_ && (!writer_ || writer_->available());
}

void HeadlessServices::addToGallery(int width, int height, std::vector<std::uint8_t> rgba) {
    Photo photo{width, height, std::move(rgba)};
    if (!galleryAvailable() || !photo.isWhole()) return;
    // The writer comes first, because the move below empties `photo`.
    if (writer_) writer_->add(photo);
    photos_.push_back(std::move(photo));
}

void HeadlessServices::waitUntilPhotosWritten() {
    if (writer_) writer_->waitUntilWritten();
}

}  // namespace platform
