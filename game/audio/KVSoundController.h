#pragma once

namespace kv {

// The one sound controller of the game: every music and effect, played by id.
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
    // Effect ids.
    static constexpr int SOUND_CLICK = 0;
    static constexpr int SOUND_SELECTION = 1;
    static constexpr int SOUND_CROWD = 2;
    static constexpr int SOUND_CAMERA = 3;
    static constexpr int SOUND_EXPRESSION1 = 4;
    static constexpr int SOUND_ICONAPPEAR = 11;
    static constexpr int SOUND_SPARKLE1 = 17;
    static constexpr int SOUND_SPARKLE2 = 18;
    static constexpr int SOUND_SIDEICONSAPPEAR = 19;
    static constexpr int SOUND_CAPAPPEAR = 20;
    static constexpr int SOUND_PANNELAPPEAR = 22;
    static constexpr int SOUND_SPARKLE3 = 23;
    static constexpr int SOUND_TITLEAPPEAR1 = 24;
    static constexpr int SOUND_TITLEAPPEAR2 = 25;
    static constexpr int SOUND_TITLEAPPEAR3 = 26;
    static constexpr int SOUND_POLICE1 = 27;
    static constexpr int SOUND_POLICE2 = 28;
    static constexpr int SOUND_ARTIST1 = 29;

    void playMusic(int id);
    void playSound(int id);
    void setMusicVolume(int percent);
    void setSoundVolume(int percent);
    void stopAllSoundEffects();
};

}  // namespace kv
