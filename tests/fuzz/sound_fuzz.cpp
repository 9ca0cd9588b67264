// Any bytes as a sound file: the check the game runs on every sound before it starts, and the
// decoder that turns a sound into samples when it first plays (also for bytes the check would
// refuse, so that the fuzzer reaches the decoder's depths). Each refuses or accepts them and
// never crashes, hangs, reads outside what it was given or reserves memory the file cannot fill.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/assets/OggFileCheck.h"
#include "runtime/audio/OggDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::oggBytesProblem({data, data + size});
    rt::decodeOgg({data, data + size});
    return 0;
}
