/*
 * Hands photos from the calling thread to one worker thread through a queue. The queue and the two
 * flags are shared under one mutex, and one condition variable signals each change to both the
 * worker and those waiting for it. The disk work itself runs without the lock.
 */
#include "platform/gallery/GalleryWriter.h"

#include <iostream>
#include <utility>

namespace platform {

// The worker starts in the last initializer, matching the order of the members, so the mutex,
// queue and flags exist before run() touches them.
GalleryWriter::GalleryWriter(std::string folder, std::string namePrefix, Report report,
                             FileWrite write)
    : folder_(std::move(folder)),
      namePrefix_(std::move(namePrefix)),
      report_(std::move(report)),
      write_(std::move(write)),
      worker_([this] { run(); }) {}

GalleryWriter::Report GalleryWriter::reportToStandardError() {
    // The newline is joined to the text first so that the line goes out in one insertion; the
    // caller's thread and the worker may both report.
    return [](const std::string& line) { std::cerr << line + "\n" << std::flush; };
}

GalleryWriter::~GalleryWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

bool GalleryWriter::available() const {
    if (folder_.empty()) {
        report_("the gallery takes no photos: there is no pictures folder (no home folder)");
        return false;
    }
    std::string why;
    if (prepareWritableFolder(folder_, why)) return true;
    report_("the gallery takes no photos: " + why);
    return false;
}

void GalleryWriter::add(Photo photo) {
    if (!photo.isWhole()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(photo));
    }
    changed_.notify_all();
}

void GalleryWriter::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the photo being written has already left it, and `busy_`
    // stands for that one.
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
        // Writing without the lock lets add() queue more photos during slow disk work.
        lock.unlock();
        // The folder is looked at again for each photo: it may have gone since.
        std::string why;
        if (folder_.empty()) {
            why = "there is no pictures folder (no home folder)";
        } else if (prepareWritableFolder(folder_, why)) {
            writePhotoFile(folder_, namePrefix_, photo, why, write_);
        }
        // An empty `why` means success here: the folder check fills it only on failure, and
        // writePhotoFile clears it at its start.
        if (!why.empty()) report_("photo not saved: " + why);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
