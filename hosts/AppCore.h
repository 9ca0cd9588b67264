#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hosts/HostSettings.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/core/AppDefinition.h"
#include "runtime/core/Env.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Juggler.h"

namespace platform {
class Services;
}

namespace rt {

// The parts every host shares: the stage, the juggler, the random source, the sound output and
// the asset library, installed in rt::env() for as long as the core lives.
class AppCore {
  public:
    AppCore(const HostSettings& settings, platform::Services& services);
    ~AppCore();

    // Loads the compiled art at atlas `scale`; false with a message naming the file.
    bool loadAssets(int scale, std::string& error);
    // The renderer that draws subtrees into bitmaps for the app (photos, transition pictures).
    void setRenderer(Renderer* renderer);
    // Makes the app's root and puts it on the stage; the scene the settings name for timing
    // (one of the app's) opens after the first frame and is held from then on.
    void start(const AppDefinition& app);

    // One logical frame: playheads and frame listeners. An atlas page that could not be decoded
    // (they are decoded on worker threads) ends the app here, with a message naming the file.
    void tickFrame();
    // The clock moved on: tweens and sounds follow.
    void advanceClock(double seconds);

    Stage& stage() { return *stage_; }
    Juggler& juggler() { return juggler_; }
    AudioDevice& audio() { return audio_; }
    const HostSettings& settings() const { return settings_; }
    long frame() const { return frame_; }
    // What the held scene shows now that moves; 0 without one.
    int benchLoad() const;

  private:
    void stopOnBrokenAssets();

    HostSettings settings_;
    std::shared_ptr<Stage> stage_;
    Juggler juggler_;
    Random random_;
    AudioDevice audio_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<ScopedEnv> env_;
    std::shared_ptr<DisplayObject> root_;
    std::optional<BenchScene> bench_;
    long frame_ = 0;
    bool assetsBroken_ = false;
};

}  // namespace rt
