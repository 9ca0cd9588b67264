// Platforms with threads decode music on a thread of its own.
#include "runtime/audio/AudioDevice.h"

namespace rt {

AudioDevice::StreamDecoding AudioDevice::defaultStreamDecoding() {
    return StreamDecoding::OwnThread;
}

}  // namespace rt
