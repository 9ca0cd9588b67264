// On the desktop the runtime streams music through OpenAL itself, decoding on a thread.
#include "platform/audio/MusicOutput.h"

namespace platform {

std::unique_ptr<MusicOutput> openMusicOutput() {
    return nullptr;
}

}  // namespace platform
