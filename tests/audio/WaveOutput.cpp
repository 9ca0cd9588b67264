/*
 * Points OpenAL Soft at a wave file and reads that file back for measuring. The constructor writes
 * the configuration and names it in ALSOFT_CONF, so it has to run before OpenAL reads its
 * settings. The other WaveOutput methods only change what lies at the output path, which decides
 * how the next device fares. readRecording() turns the file into samples, and the two measuring
 * functions share one noise floor, so silence before the sound never counts.
 */
#include "WaveOutput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kvtest {

namespace {

// In 16-bit samples this is just under 164 steps of 32768, so 163 is still silence and 164 sounds.
constexpr float kNoiseFloor = 0.005f;

// Goes from the highest byte down, so 44 AC 00 00 gives 0xAC44, 44100. The cast keeps bytes from
// 0x80 up from being sign-extended. The caller makes sure that `size` bytes, at most 4, are there.
std::uint32_t readLe(const std::vector<char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::ptrdiff_t firstSounding(const std::vector<float>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::fabs(samples[i]) > kNoiseFloor) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

}  // namespace

WaveOutput& WaveOutput::instance() {
    static WaveOutput output;
    return output;
}

WaveOutput::WaveOutput() {
    outputFile_ = folder_.file("out/sound.wav");
    restore();
    const std::string config = folder_.file("alsoft.conf");
    std::ofstream(config) << "[general]\ndrivers=wave\nfrequency=44100\nchannels=stereo\n"
                             "sample-type=int16\n[wave]\nfile="
                          << outputFile_ << "\n";
    // The last argument replaces a value already set outside the program.
    setenv("ALSOFT_CONF", config.c_str(), 1);
}

void WaveOutput::takeAway() {
    std::filesystem::remove_all(folder_.path() / "out");
}

void WaveOutput::failWrites() {
    // Clears the folder first, because a link cannot be created where a recording already lies.
    restore();
    // Writes to this device always fail: the disk is full.
    std::filesystem::create_symlink("/dev/full", outputFile_);
}

void WaveOutput::restore() {
    // Removing first also drops an old recording or the link to /dev/full; the link goes, not its
    // target.
    takeAway();
    std::filesystem::create_directories(folder_.path() / "out");
}

Recording readRecording(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    Recording recording;
    // The first 12 bytes are "RIFF", a size and the form type; chunks begin after them.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return recording;
    int format = 0;
    int channels = 0;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        std::size_t size = readLe(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A chunk may claim more than the file holds, so its size is cut to the bytes present.
        size = std::min(size, bytes.size() - body);
        // Has to come before the data chunk, which is read with the channels and bits found here.
        if (id == "fmt ") {
            format = static_cast<int>(readLe(bytes, body, 2));
            channels = static_cast<int>(readLe(bytes, body + 2, 2));
            recording.sampleRate = static_cast<int>(readLe(bytes, body + 4, 4));
            bits = static_cast<int>(readLe(bytes, body + 14, 2));
        } else if (id == "data" && channels == 2) {
            const std::size_t frameBytes = static_cast<std::size_t>(bits / 8) * 2;
            for (std::size_t frame = body; frame + frameBytes <= body + size; frame += frameBytes) {
                for (int channel = 0; channel < 2; ++channel) {
                    const std::size_t sample = frame + channel * (bits / 8);
                    float value = 0;
                    if (bits == 16) {
                        // The cast brings back the sign: 0x8000 becomes -32768 and so -1.0.
                        value = static_cast<std::int16_t>(readLe(bytes, sample, 2)) / 32768.0f;
                    } else if (bits == 32 && format == 3) {
                        const std::uint32_t raw = readLe(bytes, sample, 4);
                        std::memcpy(&value, &raw, 4);
                    }
                    (channel == 0 ? recording.left : recording.right).push_back(value);
                }
            }
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return recording;
}

double soundingRms(const std::vector<float>& samples, int sampleRate, double durationMs) {
    const std::ptrdiff_t start = firstSounding(samples);
    if (start < 0) return 0;
    const auto count = static_cast<std::ptrdiff_t>(durationMs * sampleRate / 1000.0);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(std::ssize(samples), start + count);
    double sum = 0;
    for (std::ptrdiff_t i = start; i < end; ++i)
        sum += double(samples[i]) * samples[i];
    // The 1 avoids dividing by zero when the duration covers no sample.
    return std::sqrt(sum / static_cast<double>(std::max<std::ptrdiff_t>(1, end - start)));
}

double soundingMs(const std::vector<float>& samples, int sampleRate) {
    const std::ptrdiff_t start = firstSounding(samples);
    if (start < 0 || sampleRate <= 0) return 0;
    std::ptrdiff_t last = std::ssize(samples) - 1;
    // Stops at `start` at the latest, so a single sounding sample counts as one.
    while (last > start && std::fabs(samples[last]) <= kNoiseFloor)
        --last;
    // Both ends count, hence the + 1: 13230 samples at 44100 a second are 300 ms.
    return static_cast<double>(last - start + 1) * 1000.0 / sampleRate;
}

}  // namespace kvtest
