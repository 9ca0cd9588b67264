#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/shell/GameApp.h"
#include "game/shell/Kivaro.h"
#include "hosts/HeadlessHost.h"
#include "runtime/automation/ObjectPath.h"

// The real game, headless on the compiled art, for the benchmarks of its screens: the host on
// the virtual clock, the shell, and a finger that taps named objects where they really are.
struct GameOnScreen {
    std::unique_ptr<rt::HeadlessHost> host;
    std::shared_ptr<kv::Kivaro> shell;

    // On the art of `artScale`: 2 is what a display of 960 x 1600 loads.
    explicit GameOnScreen(int artScale = 1) {
        rt::HostSettings settings;
        settings.headless = true;
        settings.audio = false;
        settings.seed = 7;
        settings.assetsFolder = KV_BENCH_ASSETS_DIR;
        host = std::make_unique<rt::HeadlessHost>(settings);
        std::string error;
        if (!host->start(kv::gameApp(), error, artScale)) throw std::runtime_error(error);
        shell = kv::shellOn(host->stage());
        host->stepFrames(1);
    }
    ~GameOnScreen() {
        shell.reset();
        host.reset();
    }
    GameOnScreen(const GameOnScreen&) = delete;
    GameOnScreen& operator=(const GameOnScreen&) = delete;

    // The profession board as on a later visit: ready at once, without its first slide.
    void openBoard() {
        kv::Kivaro::SHOW_AUTOPAN = false;
        shell->createSelectionScreen();
        host->stepFrames(1);
    }
    void tap(const std::string& path) {
        rt::DisplayObject* object = rt::automation::findByPath(host->stage(), path).object;
        if (!object) throw std::runtime_error("no object named " + path);
        const rt::Point at = rt::automation::tapPoint(*object);
        host->stage().pointerDown(at.x, at.y);
        host->stepFrames(1);
        host->stage().pointerUp(at.x, at.y);
    }
    // Frames pass until `ready` holds.
    void waitFor(const std::function<bool()>& ready, const char* what) {
        for (int frame = 0; frame < 600 && !ready(); ++frame)
            host->stepFrames(1);
        if (!ready()) throw std::runtime_error(std::string("never ready: ") + what);
    }
};
