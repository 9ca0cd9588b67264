#pragma once

#include "runtime/display/MovieClip.h"

namespace kv {

// A two-frame toggle of a sound group: frame 1 while the group is on (its button switches it
// off), frame 2 while it is off (its button switches it on). It shows the shell's flag as it is
// when the toggle is built, and changes only when clicked.
class SoundToggle : public rt::MovieClip {
  public:
    // `offButton` and `onButton` are the names of the frame-1 and frame-2 buttons.
    SoundToggle(std::shared_ptr<const rt::Timeline> timeline, bool isOff, const char* offButton,
                const char* onButton);

    void remove();

  protected:
    // Switches the group on or off through the sound controller and the shell's flag.
    virtual void switchGroup(bool off) = 0;

  private:
    void onClick(rt::Event& event);
    const char* offButton_;
    const char* onButton_;
    rt::ListenerId click_ = 0;
};

// The music toggle: "s1" switches the music off, "s2" on again (at 50 percent).
class KVSoundSymbol : public SoundToggle {
  public:
    explicit KVSoundSymbol(std::shared_ptr<const rt::Timeline> timeline);

  protected:
    void switchGroup(bool off) override;
};

// The effects toggle: "s3" switches the effects off, "s4" on again.
class KVSoundSymbol1 : public SoundToggle {
  public:
    explicit KVSoundSymbol1(std::shared_ptr<const rt::Timeline> timeline);

  protected:
    void switchGroup(bool off) override;
};

// Makes the library's toggles come out as these classes, wherever they are placed.
void registerSoundToggles();

}  // namespace kv
