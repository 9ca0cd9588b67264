#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/gallery/PhotoFile.h"

namespace platform {

// Stores photos as PNG files in one folder, on a worker thread of its own so that the game
// never waits for the disk. Photos are written in the order they were added; every photo
// added before the writer goes is written before its destructor returns. A photo that cannot
// be saved (no folder, a folder that takes no files, a full disk) leaves no file behind, and
// one line that says why goes to the report (standard error unless told otherwise).
class GalleryWriter {
  public:
    using Report = std::function<void(const std::string& line)>;

    // `folder` is the full path of the game's gallery folder; `namePrefix` starts every
    // file name. `write` is how the bytes reach the disk.
    GalleryWriter(std::string folder, std::string namePrefix,
                  Report report = reportToStandardError(), FileWrite write = systemWrite());
    ~GalleryWriter();
    GalleryWriter(const GalleryWriter&) = delete;
    GalleryWriter& operator=(const GalleryWriter&) = delete;

    // Whether the folder exists (it is created when missing) and takes files; when not, the
    // report says why.
    bool available() const;
    // Queues `photo` for writing. Nothing is written when the folder takes no files (the
    // report says why) or the pixels do not fill the picture.
    void add(Photo photo);
    // Blocks until every photo added so far has been written or given up.
    void waitUntilWritten();

    const std::string& folder() const { return folder_; }

    // Writes each line to standard error.
    static Report reportToStandardError();

  private:
    void run();

    const std::string folder_;
    const std::string namePrefix_;
    const Report report_;
    const FileWrite write_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Photo> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform
