// In a browser the music is decoded by the browser's own decoder (Web Audio's decodeAudioData,
// off the page's thread) and looped by Web Audio, so that no frame of the game decodes it or
// feeds it; the effects stay with OpenAL, on the same audio context.
#include "platform/audio/MusicOutput.h"
#include "platform/web/PageFunctions.h"

namespace platform {

namespace {

class WebMusicPlaying final : public MusicPlaying {
  public:
    explicit WebMusicPlaying(int id) : id_(id) {}
    ~WebMusicPlaying() override { kv_music_stop(id_); }
    WebMusicPlaying(const WebMusicPlaying&) = delete;
    WebMusicPlaying& operator=(const WebMusicPlaying&) = delete;

    void setVolume(double volume, double pan) override { kv_music_set_volume(id_, volume, pan); }
    double positionMs() const override { return kv_music_position_ms(id_); }
    bool hasEnded() const override { return kv_music_has_ended(id_); }

  private:
    const int id_;
};

class WebMusicOutput final : public MusicOutput {
  public:
    std::unique_ptr<MusicPlaying> play(const std::string& path, double startMs,
                                       int plays) override {
        const int id = kv_music_play(path.c_str(), startMs, plays);
        if (id == 0) return nullptr;
        return std::make_unique<WebMusicPlaying>(id);
    }
};

}  // namespace

std::unique_ptr<MusicOutput> openMusicOutput() {
    return std::make_unique<WebMusicOutput>();
}

}  // namespace platform
