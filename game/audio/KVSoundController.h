/*
 * Declares the ids, switches and levels through which the game's sounds are played. An id is an
 * index into both the asset table and the matching array of sounds, so ids, tables and counts have
 * to stay in step. A play request passes its group's switch and then reaches a CustomSound with
 * the group's transform. The current indexes tell the stop, start and volume methods which sound
 * to act on.
 */
#pragma once

#include <array>
#include <memory>

#include "game/audio/CustomSound.h"
#include "runtime/audio/SoundTransform.h"

namespace kv {

// The one sound controller of the game: it owns every music and effect and plays them by id.
// At most one music is current and it loops; effects play once and may sound together. Levels
// are set in percent; each sound plays at its group's level times its own maximum.
class KVSoundController {
  public:
    // Music ids.
    static constexpr int MUSIC_WELCOME = 0;
    static constexpr int MUSIC_INGAME1 = 1;
    static constexpr int MUSIC_INGAME2 = 2;
    static constexpr int MUSIC_INGAME3 = 3;
    static constexpr int MUSIC_INGAME4 = 4;
    static constexpr int MUSIC_INGAME5 = 5;
    static constexpr int MUSIC_WIN = 6;
    static constexpr int kMusicCount = 7;

    // Effect ids.
    static constexpr int SOUND_CLICK = 0;
    static constexpr int SOUND_SELECTION = 1;  // has no sound
    static constexpr int SOUND_CROWD = 2;
    static constexpr int SOUND_CAMERA = 3;
    static constexpr int SOUND_EXPRESSION1 = 4;
    static constexpr int SOUND_EXPRESSION2 = 5;
    static constexpr int SOUND_EXPRESSION3 = 6;
    static constexpr int SOUND_EXPRESSION4 = 7;
    static constexpr int SOUND_EXPRESSION5 = 8;
    static constexpr int SOUND_EXPRESSION6 = 9;
    static constexpr int SOUND_EXPRESSION7 = 10;
    static constexpr int SOUND_ICONAPPEAR = 11;
    static constexpr int SOUND_CAT = 12;
    static constexpr int SOUND_DOG1 = 13;
    static constexpr int SOUND_DOG2 = 14;
    static constexpr int SOUND_DUCK = 15;
    static constexpr int SOUND_HEN = 16;
    static constexpr int SOUND_SPARKLE1 = 17;
    static constexpr int SOUND_SPARKLE2 = 18;
    static constexpr int SOUND_SIDEICONSAPPEAR = 19;
    static constexpr int SOUND_CAPAPPEAR = 20;
    static constexpr int SOUND_ICONAPPEAR3 = 21;
    static constexpr int SOUND_PANNELAPPEAR = 22;
    static constexpr int SOUND_SPARKLE3 = 23;
    static constexpr int SOUND_TITLEAPPEAR1 = 24;
    static constexpr int SOUND_TITLEAPPEAR2 = 25;
    static constexpr int SOUND_TITLEAPPEAR3 = 26;
    static constexpr int SOUND_POLICE1 = 27;
    static constexpr int SOUND_POLICE2 = 28;
    static constexpr int SOUND_ARTIST1 = 29;
    static constexpr int SOUND_ARTIST2 = 30;
    static constexpr int SOUND_ASTRONAUT1 = 31;
    static constexpr int SOUND_ASTRONAUT2 = 32;
    static constexpr int SOUND_CHEF1 = 33;
    static constexpr int SOUND_CHEF2 = 34;
    static constexpr int SOUND_DENTIST1 = 35;
    static constexpr int SOUND_DENTIST2 = 36;
    static constexpr int SOUND_DOCTOR1 = 37;
    static constexpr int SOUND_DOCTOR2 = 38;
    static constexpr int SOUND_FARMER1 = 39;
    static constexpr int SOUND_FARMER2 = 40;
    static constexpr int SOUND_FIREFIGHTER1 = 41;
    static constexpr int SOUND_FIREFIGHTER2 = 42;
    static constexpr int SOUND_LAWYER1 = 43;
    static constexpr int SOUND_LAWYER2 = 44;
    static constexpr int SOUND_MECHANIC1 = 45;
    static constexpr int SOUND_MECHANIC2 = 46;
    static constexpr int SOUND_PILOT1 = 47;
    static constexpr int SOUND_PILOT2 = 48;
    static constexpr int SOUND_ROCKSTAR1 = 49;
    static constexpr int SOUND_ROCKSTAR2 = 50;
    static constexpr int SOUND_TEACHER1 = 51;
    static constexpr int SOUND_TEACHER2 = 52;
    // One more than the highest effect id. A new effect needs a constant here, a row at the same
    // place in kSoundAssets, and both sizes raised together.
    static constexpr int kSoundCount = 53;

    KVSoundController();

    // With music off this only records the id, which toggleMusic or setMusicVolume then starts.
    void playMusic(int id);
    void playSound(int id);
    // Clamps to 0 to 100. It also switches the music on, so 0 means running silently, not stopped.
    void setMusicVolume(int percent);
    // Has no upper limit: 150 gives a level of 1.5. Negative values count as 0, and effects are
    // switched on even then.
    void setSoundVolume(int percent);
    void stopAllSoundEffects();
    void stopAllMusics();
    // Keeps currentMusicIndex, so startCurrentMusic can play the same music again from its
    // beginning.
    void stopMusic();
    void stopCurrentMusic();
    void startCurrentMusic();
    void stopSound(int id);
    void stopCurrentSound();
    void toggleMusic();
    void toggleSound();
    void reduseMusicVolume(int floor = 0);
    void setNormalMusicVolume();

    // playMusic tests this before it plays, but startCurrentMusic does not: its callers in this
    // class set the flag first.
    bool isMusicOn = true;
    bool isSoundOn = true;
    // The last valid music id asked for, playing or not, and -1 before the first.
    int currentMusicIndex = -1;
    // Recorded unchecked, even for an id without a sound; the lookup then gives null.
    int currentSoundIndex = -1;

    CustomSound* music(int id) const;
    CustomSound* sound(int id) const;
    double musicLevel() const { return musicTransform_.volume; }
    double soundLevel() const { return soundTransform_.volume; }

  private:
    void createMusicObject(int id);
    void createSoundObject(int id);

    std::array<std::unique_ptr<CustomSound>, kMusicCount> musics_;
    std::array<std::unique_ptr<CustomSound>, kSoundCount> sounds_;
    // Both groups start at 0.6, so WelcomeSound with its own maximum of 0.8 plays at 0.48 until a
    // level is set.
    rt::SoundTransform musicTransform_{0.6, 0};
    rt::SoundTransform soundTransform_{0.6, 0};
};

}  // namespace kv
