#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/links/ParentalGate.h"
#include "game/shell/GameApp.h"
#include "game/shell/Kivaro.h"
#include "hosts/HeadlessHost.h"
#include "runtime/automation/EventLog.h"
#include "runtime/automation/ObjectPath.h"
#include "runtime/automation/Script.h"

// The whole game, headless, on the virtual clock, with the real art and sounds (and no sound
// device: every play is logged with the volume it would sound at). Tests drive it through the
// same input as a finger and read what a player would see and hear.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt::HostSettings settings;
        settings.headless = true;
        settings.audio = withSound();
        settings.seed = 7;
        settings.assetsFolder = KV_TEST_ASSETS_DIR;
        settings.portal = portal;
        settings.galleryFolder = galleryFolder();
        host = std::make_unique<rt::HeadlessHost>(settings);
        std::string error;
        ASSERT_TRUE(host->start(kv::gameApp(), error)) << error;
        shellObject = kv::shellOn(host->stage());
        ASSERT_NE(shellObject, nullptr);
        // The links open at once, as in the default build; the gate's tests switch it on.
        kv::ParentalGate::setRequired(false);
    }
    // A test that needs real channels (a sound output) says so.
    virtual bool withSound() const { return false; }
    // A test that reads the photos back as files names the folder they go to.
    virtual std::string galleryFolder() const { return ""; }

    void TearDown() override {
        shellObject.reset();
        host.reset();
    }

    // Runs script lines (docs/automation.md); fails the test on a bad line or a missing name.
    void run(const std::string& script) {
        auto parsed = rt::automation::parseScript(script);
        ASSERT_TRUE(std::holds_alternative<std::vector<rt::automation::Command>>(parsed))
            << std::get<rt::automation::ParseError>(parsed).message;
        std::ostringstream errors;
        ASSERT_EQ(rt::automation::runScript(
                      *host, std::get<std::vector<rt::automation::Command>>(parsed), errors),
                  0)
            << errors.str();
    }
    void frames(int n) { host->stepFrames(n); }
    void seconds(double s) { host->stepFrames(static_cast<int>(s * 30 + 0.999)); }

    // The object at a path of instance names, or null.
    rt::DisplayObject* find(const std::string& path) {
        return rt::automation::findByPath(host->stage(), path).object;
    }
    kv::Kivaro& shell() { return *shellObject; }

    // The log entries of one kind ("sound", "url", ...), oldest first.
    std::vector<nlohmann::json> logOf(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        for (const auto& entry : rt::automation::EventLog::instance().entries())
            if (entry["kind"] == kind) out.push_back(entry);
        return out;
    }
    // The sounds started since the log was last cleared, by asset class name.
    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> out;
        for (const auto& entry : logOf("sound"))
            out.push_back(entry["asset"]);
        return out;
    }
    void clearLog() { rt::automation::EventLog::instance().clear(); }

    std::string portal;  // set before SetUp runs to hand the game a portal
    std::unique_ptr<rt::HeadlessHost> host;
    std::shared_ptr<kv::Kivaro> shellObject;
};
