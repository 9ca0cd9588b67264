/*
 * Turns Ogg Vorbis files into float samples and keeps each result, failures included, for later
 * callers.
 */
#include "decoded_sound.h"

#include <cstdlib>
#include <map>

// The one place that compiles the Vorbis decoder.
#include <stb/stb_vorbis.h>

std::optional<DecodedSound> decodeSound(const std::string& className) {
    const std::string path = std::string(KV_SOUNDS_DIR) + "/" + className + ".ogg";
    DecodedSound sound;
    short* pcm = nullptr;
    const int frames =
        stb_vorbis_decode_filename(path.c_str(), &sound.channels, &sound.sampleRate, &pcm);
    if (frames <= 0 || pcm == nullptr) {
        std::free(pcm);
        return std::nullopt;
    }
    // The decoder counts samples per channel, so 100 stereo frames need 200 floats.
    sound.samples.resize(std::size_t(frames) * sound.channels);
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = pcm[i] / 32768.0f;
    std::free(pcm);
    return sound;
}

const DecodedSound* cachedSound(const std::string& className) {
    static std::map<std::string, std::optional<DecodedSound>> cache;
    auto found = cache.find(className);
    // A failed decode is stored as an empty optional and not tried again. Map entries stay put as
    // others are added, so pointers already handed out remain valid.
    if (found == cache.end()) found = cache.emplace(className, decodeSound(className)).first;
    return found->second ? &*found->second : nullptr;
}
