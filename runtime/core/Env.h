#pragma once

namespace platform {
class Services;
}

namespace rt {

class Stage;
class Juggler;
class Random;
class AssetLibrary;
class AudioDevice;
class Renderer;

// The services of the running app, set up once by the host (or by a test) before the game
// starts. The game reaches the juggler, the asset library and the rest through here, as a
// Flash game reaches its stage and its tweening engine.
struct Env {
    Stage* stage = nullptr;
    Juggler* juggler = nullptr;
    Random* random = nullptr;
    AssetLibrary* assets = nullptr;
    AudioDevice* audio = nullptr;
    Renderer* renderer = nullptr;  // draws subtrees into bitmaps; null where nothing can draw
    platform::Services* services = nullptr;
};

Env& env();

// Installs `services` for the lifetime of this object and puts back the previous ones after;
// tests use it to run with their own stage and clock.
class ScopedEnv {
  public:
    explicit ScopedEnv(const Env& services);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    Env previous_;
};

}  // namespace rt
