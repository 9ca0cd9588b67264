#include "platform/gallery/GalleryWriter.h"

#include <utility>

namespace platform {

GalleryWriter::GalleryWriter(std::string folder, std::string namePrefix)
    : folder_(std::move(folder)), namePrefix_(std::move(namePrefix)), worker_([this] { run(); }) {}

GalleryWriter::~GalleryWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

bool GalleryWriter::available() const {
    return prepareWritableFolder(folder_);
}

void GalleryWriter::add(Photo photo) {
    if (!photo.isWhole() || !available()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(photo));
    }
    changed_.notify_all();
}

void GalleryWriter::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void GalleryWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and every photo is written
        Photo photo = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        writePhotoFile(folder_, namePrefix_, photo);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
