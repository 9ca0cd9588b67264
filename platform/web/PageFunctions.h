#pragma once

#include <cstdint>

// What the web platform asks of the page, written in JavaScript in page_library.js.
extern "C" {
// Opens `url` in a new tab without access back to the game's page.
void kv_open_in_new_tab(const char* url);
// Hands a photo (straight RGBA) to the browser as a PNG named `prefix`-<time>.png: shared
// where the browser shares files, else downloaded.
void kv_share_photo(const std::uint8_t* rgba, int width, int height, const char* prefix);
// Holds or lets go a screen wake lock.
void kv_keep_screen_awake(bool awake);
// Makes the page keep a history entry of its own that the Back gesture takes away.
void kv_trap_back_gesture();
// The Back gestures since the last call.
int kv_take_back_presses();
// The hand or the arrow over the canvas.
void kv_show_hand_cursor(const char* canvasSelector, bool hand);
// Tells the page that a frame was drawn, how many logical frames the game has run and, in a
// scene held for timing, how many moving things it shows.
void kv_frame_shown(long logicalFrames, int benchLoad);
// Tells the page that the game has ended.
void kv_game_ended();
// Hands the page the end of a scripted run: its exit code, the dump (JSON) and what went
// wrong (empty when nothing did).
void kv_script_ended(int exitCode, const char* dumpJson, const char* errors);

// Music through Web Audio, on the sound output's audio context. Plays the OGG Vorbis file at
// `path` (in the program's file system) from `startMs`, `plays` times in all, once the browser
// has decoded it; the id of the playing, or 0 when there is no sound output or no such file.
int kv_music_play(const char* path, double startMs, int plays);
void kv_music_set_volume(int id, double volume, double pan);
// Where the playing is within the track; 0 until it has started.
double kv_music_position_ms(int id);
// Played all its plays, or the track could not be decoded.
bool kv_music_has_ended(int id);
// Stops the playing and forgets it.
void kv_music_stop(int id);
}
