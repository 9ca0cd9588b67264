#pragma once

#include <memory>
#include <string>

namespace platform {

// One playing of a music track by the platform's own audio. Letting go of it stops it.
class MusicPlaying {
  public:
    virtual ~MusicPlaying() = default;

    // The volume (above 1 amplifies) and the pan (-1 all left .. 1 all right), at once.
    virtual void setVolume(double volume, double pan) = 0;
    // Where it plays within the track, in milliseconds; 0 until it has started.
    virtual double positionMs() const = 0;
    // It has played all its plays, or the track could not be decoded.
    virtual bool hasEnded() const = 0;
};

// Music that the platform plays with its own audio, beside the runtime's sound output, where
// that spares the game's frames: a browser decodes a whole track with its own decoder, off the
// page's thread, and loops it without a gap.
class MusicOutput {
  public:
    virtual ~MusicOutput() = default;

    // Plays the OGG Vorbis file at `path` from `startMs`, `plays` times in all (the repeats
    // from the start of the track), at full volume until it is set. It starts once the track is
    // decoded. Null when it cannot play at all.
    virtual std::unique_ptr<MusicPlaying> play(const std::string& path, double startMs,
                                               int plays) = 0;
};

// The platform's music output, opened with the sound output it plays beside; null where the
// runtime streams the music through the sound output itself. The build picks the file that
// says which.
std::unique_ptr<MusicOutput> openMusicOutput();

}  // namespace platform
