#include "Soak.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "audio/HeapInUse.h"
#include "game/shell/AutoplayScript.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameApp.h"
#include "runtime/automation/EventLog.h"
#include "runtime/automation/ScriptRunner.h"
#include "runtime/display/DisplayObject.h"

namespace soak {

namespace {

constexpr double kMb = 1024.0 * 1024.0;

std::vector<rt::automation::Command> oneGame() {
    auto parsed = rt::automation::parseScript(kv::autoplayScript());
    if (auto* error = std::get_if<rt::automation::ParseError>(&parsed))
        throw std::runtime_error("the game's own play does not read: " + error->message);
    return std::get<std::vector<rt::automation::Command>>(parsed);
}

}  // namespace

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / kMb;
}

Soak::Soak(std::uint64_t seed) : game_(oneGame()) {
    rt::HostSettings settings;
    settings.headless = true;
    settings.audio = false;
    settings.seed = seed;
    settings.assetsFolder = KV_TEST_ASSETS_DIR;
    settings.frameRate = kv::buildSettings().value("frameRate", 30);
    settings.galleryFolder = gallery_.path().string();
    host_ = std::make_unique<rt::HeadlessHost>(settings);
    std::string error;
    if (!host_->start(kv::gameApp(), error)) throw std::runtime_error(error);
}

Soak::~Soak() = default;

bool Soak::playGame(Figures& figures, std::string& error) {
    std::ostringstream errors;
    const int code = rt::automation::runScript(*host_, game_, errors);
    if (code != 0) {
        error = "game " + std::to_string(played_ + 1) + ": " + errors.str();
        return false;
    }
    // The photo goes to the folder as on a device; the run keeps neither the file nor its
    // record, so what stays is what the game itself holds.
    host_->services().waitUntilPhotosWritten();
    host_->services().forgetPhotos();
    for (const auto& photo : std::filesystem::directory_iterator(gallery_.path()))
        std::filesystem::remove(photo.path());
    rt::automation::EventLog::instance().clear();
    // A headless run draws only its pictures; the software GL lets go of the memory of pictures
    // given back (the photo's buffers) when it next draws, as a window does every frame: one
    // frame is drawn before the memory is counted.
    host_->screenPixels();

    figures.game = ++played_;
    figures.rssMb = residentMb();
    figures.heapMb = double(kvtest::heapInUse()) / kMb;
    figures.objects = rt::DisplayObject::liveCount();
    figures.tweens = host_->core().juggler().size();
    return true;
}

}  // namespace soak
