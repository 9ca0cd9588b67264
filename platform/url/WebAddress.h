#pragma once

#include <string_view>

namespace platform {

// Whether `address` is an absolute http or https address with a host that may be handed to
// the system browser. The scheme is matched in any case. Anything else is refused: other
// schemes (file:, javascript:, mailto: ...), relative or malformed addresses, spaces, control
// characters and characters that have no place in an address.
bool isWebAddress(std::string_view address);

}  // namespace platform
