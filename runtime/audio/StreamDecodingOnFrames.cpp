// A browser build has no threads: music decodes a piece at a time in the host's frames.
#include "runtime/audio/AudioDevice.h"

namespace rt {

AudioDevice::StreamDecoding AudioDevice::defaultStreamDecoding() {
    return StreamDecoding::MainLoop;
}

}  // namespace rt
