#pragma once

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace kvtest {

// OpenAL Soft's wave-file output, set up for this test program: every device opened writes
// what it plays to outputFile() until it closes. Call before the first use of OpenAL. Its
// folder goes when the program ends.
class WaveOutput {
  public:
    static WaveOutput& instance();

    const std::string& outputFile() const { return outputFile_; }
    // Removes the folder of the output file, so that opening a device fails as on a machine
    // without sound; restore() puts it back.
    void takeAway();
    // Makes every write of the next device opened fail, as a sound card that goes away while
    // it plays: OpenAL then reports the device disconnected. restore() mends it.
    void failWrites();
    void restore();

  private:
    WaveOutput();

    testing_support::TempFolder folder_;
    std::string outputFile_;
};

// A stereo recording, each sample in -1..1.
struct Recording {
    int sampleRate = 0;
    std::vector<float> left;
    std::vector<float> right;
};

// Reads a 16-bit or float stereo wave file; empty channels when it cannot be read.
Recording readRecording(const std::string& path);

// Root mean square of `samples` over `durationMs` from the first sample louder than the
// noise floor; 0 when nothing sounds.
double soundingRms(const std::vector<float>& samples, int sampleRate, double durationMs);
// How long `samples` sound, from the first to the last sample above the noise floor.
double soundingMs(const std::vector<float>& samples, int sampleRate);

}  // namespace kvtest
