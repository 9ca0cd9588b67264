// Any bytes as an automation script: the parser gives commands or a line and what is wrong,
// and never crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/automation/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::automation::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
