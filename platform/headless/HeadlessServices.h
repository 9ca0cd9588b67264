#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/gallery/GalleryWriter.h"
#include "platform/gallery/PhotoFile.h"

namespace platform {

// The device services for tests and automation: a virtual clock that the host moves on, and
// a record of every address opened and every photo given to the gallery. Photos can also be
// written as PNG files to a folder.
class HeadlessServices final : public Services {
  public:
    struct OpenedUrl {
        std::string url;
        bool newWindow = false;
    };

    HeadlessServices() = default;
    // Photos are also written to `galleryFolder`, named like the desktop's.
    HeadlessServices(std::string galleryFolder, std::string photoPrefix);

    bool openUrl(const std::string& url, bool newWindow) override;
    bool galleryAvailable() const override;
    void addToGallery(int width, int height, std::vector<std::uint8_t> rgba) override;
    void setKeepAwake(bool awake) override { keepAwake_ = awake; }
    void exit(int code) override { exitCode_ = code; }
    std::optional<int> exitRequested() const override { return exitCode_; }
    double nowMs() const override { return nowMs_; }

    // Moves the virtual clock on.
    void advanceMs(double ms) { nowMs_ += ms; }
    // Makes the gallery refuse photos, as a device without one does.
    void setGalleryRefuses(bool refuses) { galleryRefuses_ = refuses; }
    // Makes the platform refuse every address, as a locked-down device does.
    void setUrlsRefused(bool refused) { urlsRefused_ = refused; }

    // The addresses opened, in order (refused ones are not in it).
    const std::vector<OpenedUrl>& openedUrls() const { return openedUrls_; }
    // The photos the gallery took, in order.
    const std::vector<Photo>& galleryPhotos() const { return photos_; }
    // Lets go of the photos taken so far, so that a long run keeps no more than the game does.
    void forgetPhotos() { photos_.clear(); }
    // Waits until the photos given so far are on the disk (with a gallery folder).
    void waitUntilPhotosWritten();
    bool keepAwake() const { return keepAwake_; }

  private:
    double nowMs_ = 0;
    bool galleryRefuses_ = false;
    bool urlsRefused_ = false;
    bool keepAwake_ = false;
    std::optional<int> exitCode_;
    std::vector<OpenedUrl> openedUrls_;
    std::vector<Photo> photos_;
    std::unique_ptr<GalleryWriter> writer_;
};

}  // namespace platform
