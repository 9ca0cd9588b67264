#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/dressup/DressUpGates.h"
#include "game/dressup/PhotoCapture.h"
#include "runtime/display/MovieClip.h"

namespace kv {

// The settings drop-down of the dress-up level: the settings button unrolls a column of
// buttons below itself (selection, camera, and the music and effects toggles) and slides the
// home button out beside itself; the random button moves down out of the way. Any press while
// it is fully open rolls it up again, except on the buttons that act on the open drop-down.
class SettingsDropDown : public std::enable_shared_from_this<SettingsDropDown> {
  public:
    SettingsDropDown(rt::DisplayObjectContainer& level, DressUpGates& gates);
    SettingsDropDown(const SettingsDropDown&) = delete;
    SettingsDropDown& operator=(const SettingsDropDown&) = delete;

    // The settings button was clicked.
    void open();
    // A press on `pressed`: rolls the drop-down up when it is open. A press on a toggle inside
    // the drop-down rolls it up only when the finger lifts, so that the toggle's own click
    // lands before the toggle slides away from under the finger.
    void closeOnPress(const rt::DisplayObject& pressed);
    // The finger lifted: the roll-up a toggle's press held back happens now.
    void closeOnRelease();
    // Takes both pieces away at once, with no sound and no slide (Done).
    void removeAtOnce();
    // The level is being left, the drop-down still showing as it goes: its camera is out of
    // reach.
    void leaving() { photoBuffers_.reset(); }

    const std::shared_ptr<rt::MovieClip>& settingOptions() const { return settingOptions_; }
    const std::shared_ptr<rt::MovieClip>& settingHome() const { return settingHome_; }

    // Places, in stage units.
    static constexpr float kOptionsX = 41;
    static constexpr float kOptionsClosedY = 38;
    static constexpr float kOptionsOpenY = 295;
    static constexpr float kHomeY = 46.65f;
    static constexpr float kHomeCreatedX = 75;
    static constexpr float kHomeOpenX = 120;
    static constexpr float kHomeClosedX = 40;
    static constexpr float kRandomRestY = 137;
    static constexpr float kRandomOpenY = 310;
    static constexpr double kUnrollSeconds = 0.3;
    static constexpr double kHomeSeconds = 0.2;

  private:
    std::shared_ptr<rt::DisplayObject> child(const char* name) const;
    bool insideTheDropDown(const rt::DisplayObject& object) const;
    void close();
    void afterClose();

    rt::DisplayObjectContainer& level_;
    DressUpGates& gates_;
    std::shared_ptr<rt::MovieClip> settingOptions_;
    std::shared_ptr<rt::MovieClip> settingHome_;
    bool closeOnRelease_ = false;
    // While it is open, for its camera.
    std::optional<PhotoBuffers> photoBuffers_;
};

}  // namespace kv
