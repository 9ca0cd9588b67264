#pragma once

namespace kv {

// A sound of the library by id: its asset class and its own maximum volume.
struct SoundAsset {
    const char* className;  // null for an id without a sound
    double ownMaximum;
};

// The seven musics by music id, and the 53 effects by sound id.
extern const SoundAsset kMusicAssets[7];
extern const SoundAsset kSoundAssets[53];

}  // namespace kv
