#include "hosts/AppCore.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "platform/Services.h"
#include "runtime/automation/EventLog.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

// The compiled art and sounds: where the settings say, or found from the program's own place,
// wherever it is started from: installed (bin/kivaro and share/kivaro/assets under one prefix),
// or in the build folder (game/kivaro and assets/ side by side).
std::string assetsFolder(const HostSettings& settings) {
    if (!settings.assetsFolder.empty()) return settings.assetsFolder;
    std::error_code error;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const char* relative : {KV_INSTALLED_ASSETS_FROM_PROGRAM, KV_BUILT_ASSETS_FROM_PROGRAM}) {
        const auto folder = (programFolder / relative).lexically_normal();
        if (std::filesystem::exists(folder / "manifest.json", error)) return folder.string();
    }
    // Neither is there: the error that follows names where the installed art should be.
    return (programFolder / KV_INSTALLED_ASSETS_FROM_PROGRAM).lexically_normal().string();
}

std::uint64_t seedFor(const HostSettings& settings) {
    if (settings.seed) return *settings.seed;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

AppCore::AppCore(const HostSettings& settings, platform::Services& services)
    : settings_(settings), stage_(std::make_shared<Stage>()), random_(seedFor(settings)) {
    stage_->frameRate = settings.frameRate;
    if (settings.audio) audio_.open();
    Env installed{stage_.get(), &juggler_, &random_, nullptr, &audio_, nullptr, &services};
    env_ = std::make_unique<ScopedEnv>(installed);
    automation::EventLog::instance().clear();
}

AppCore::~AppCore() {
    // The app goes before the services it uses.
    stage_->removeChildren();
    root_.reset();
    juggler_.killAll();
    audio_.close();
}

AppCore::LoadedAssets AppCore::loadLibrary(const HostSettings& settings, int scale) {
    // Headless frames take no time, so a worker would gain nothing there; decoding each page
    // where it is first needed keeps a run's memory the same from one run to the next.
    const int decodeThreads = settings.decodeThreads.value_or(
        settings.headless ? 0 : DecodeWorkers::suitableThreadCount());
    LoadedAssets loaded;
    loaded.scale = scale;
    loaded.library = AssetLibrary::load(assetsFolder(settings), scale, loaded.error, decodeThreads);
    return loaded;
}

bool AppCore::loadAssets(int scale, std::string& error) {
    return useAssets(loadLibrary(settings_, scale), error);
}

bool AppCore::useAssets(LoadedAssets loaded, std::string& error) {
    assets_ = std::move(loaded.library);
    env().assets = assets_.get();
    if (!assets_) error = std::move(loaded.error);
    return assets_ != nullptr;
}

void AppCore::setRenderer(Renderer* renderer) {
    env().renderer = renderer;
    if (assets_ && renderer) assets_->setGpuTakesDxt5(renderer->takesDxt5());
}

void AppCore::start(const AppDefinition& app) {
    root_ = app.makeRoot(AppLaunch{settings_.portal});
    if (root_) stage_->addChild(root_);
    const auto scene = app.benchScenes.find(settings_.benchScene);
    if (root_ && scene != app.benchScenes.end()) bench_ = scene->second;
}

void AppCore::tickFrame() {
    automation::EventLog::instance().setFrame(++frame_);
    stage_->tickFrame();
    if (bench_) {
        if (frame_ == 1) bench_->open(*root_);
        bench_->hold(*root_);
    }
    stopOnBrokenAssets();
    if (assets_ && !assetsBroken_)
        if (Renderer* renderer = env().renderer) assets_->uploadAhead(*renderer);
}

int AppCore::benchLoad() const {
    return bench_ ? bench_->load(*root_) : 0;
}

void AppCore::stopOnBrokenAssets() {
    if (!assets_ || assetsBroken_) return;
    // Headless frames draw nothing, so their pages are decoded here, at the end of the frame,
    // as a window's frame decodes them when it draws them, and a broken one ends the run alike.
    if (settings_.headless) assets_->waitForPages();
    const std::string failure = assets_->failure();
    if (failure.empty()) return;
    assetsBroken_ = true;
    std::cerr << failure << "\n";
    if (auto* services = env().services) services->exit(1);
}

void AppCore::advanceClock(double seconds) {
    juggler_.advance(seconds);
    audio_.update();
}

}  // namespace rt
