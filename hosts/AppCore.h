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

    // The compiled art at one atlas scale, loaded apart from a core; no library but a message
    // naming the file when it could not be.
    struct LoadedAssets {
        int scale = 0;
        std::unique_ptr<AssetLibrary> library;
        std::string error;
    };
    // Loads the compiled art the settings name at atlas `scale`. Touches nothing shared, so it
    // may run on another thread while the host opens its window.
    static LoadedAssets loadLibrary(const HostSettings& settings, int scale);
    // Loads the compiled art at atlas `scale`; false with a message naming the file.
    bool loadAssets(int scale, std::string& error);
    // Takes the art loadLibrary loaded; false with its message when there is none.
    bool useAssets(LoadedAssets loaded, std::string& error);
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
