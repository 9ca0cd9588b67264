#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/gallery/PhotoFile.h"

namespace platform {

// Stores photos as PNG files in one folder, on a worker thread of its own so that the game
// never waits for the disk. Photos are written in the order they were added; every photo
// added before the writer goes is written before its destructor returns.
class GalleryWriter {
  public:
    // `folder` is the full path of the game's gallery folder; `namePrefix` starts every
    // file name.
    GalleryWriter(std::string folder, std::string namePrefix);
    ~GalleryWriter();
    GalleryWriter(const GalleryWriter&) = delete;
    GalleryWriter& operator=(const GalleryWriter&) = delete;

    // Whether the folder exists (it is created when missing) and takes files.
    bool available() const;
    // Queues `photo` for writing. Nothing happens when the folder takes no files or the
    // pixels do not fill the picture.
    void add(Photo photo);
    // Blocks until every photo added so far has been written or given up.
    void waitUntilWritten();

    const std::string& folder() const { return folder_; }

  private:
    void run();

    const std::string folder_;
    const std::string namePrefix_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Photo> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
