/*
 * Joins a sound's plays into one run of frames: read() decodes until it has what was asked for,
 * and when the decoder gives no more, endPlay() rewinds it or ends the stream. position_ follows
 * the frames handed out; playsLeft_ at 0 marks the end.
 */
#include "runtime/audio/OggStream.h"

#include <algorithm>

#include "runtime/audio/VorbisFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace rt {

std::unique_ptr<OggStream> OggStream::open(const std::string& path, std::int64_t startFrame,
                                           int plays) {
    std::unique_ptr<VorbisFile> file = VorbisFile::fromDisk(path);
    if (!file) return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream(std::move(file), std::max(1, plays)));
    // position_ moves only if the seek succeeds; otherwise it stays 0.
    if (startFrame > 0 &&
        stb_vorbis_seek(stream->file_->decoder(), static_cast<unsigned>(startFrame))) {
        stream->position_ = startFrame;
    }
    return stream;
}

OggStream::OggStream(std::unique_ptr<VorbisFile> file, int plays)
    : file_(std::move(file)), playsLeft_(plays) {}

OggStream::~OggStream() = default;

int OggStream::channels() const {
    return file_->channels();
}

int OggStream::read(std::int16_t* out, int frames) {
    const int channels = file_->channels();
    int done = 0;
    while (done < frames && !atEnd()) {
        const int got = file_->readSamples(out + std::ptrdiff_t(done) * channels, frames - done);
        if (got > 0) {
            done += got;
            position_ += got;
        } else {
            endPlay();
        }
    }
    return done;
}

void OggStream::endPlay() {
    // A sound that gives no sample at all ends here, rather than looping on nothing.
    if (position_ == 0) {
        playsLeft_ = 0;
        return;
    }
    // position_ began at startFrame after a seek, so this is the whole length even when the first
    // play started midway. With two plays, the first end leaves 1 and rewinds; the second leaves 0
    // and keeps position_ at the length.
    lengthFrames_ = position_;
    if (--playsLeft_ == 0) return;
    if (!stb_vorbis_seek_start(file_->decoder())) {
        playsLeft_ = 0;
        return;
    }
    position_ = 0;
}

}  // namespace rt
