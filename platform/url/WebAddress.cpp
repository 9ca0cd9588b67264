#include "platform/url/WebAddress.h"

#include <cctype>

namespace platform {

namespace {

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The characters an address may hold as they are (the unreserved and reserved sets); '%'
// is checked on its own because it must start an escape.
bool isAddressCharacter(char c) {
    static constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=";
    return isAlnum(c) || kMarks.find(c) != std::string_view::npos;
}

bool hasOnlyAddressCharacters(std::string_view address) {
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        if (c == '%') {
            if (i + 2 >= address.size() || !isHexDigit(address[i + 1]) ||
                !isHexDigit(address[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!isAddressCharacter(c)) {
            return false;
        }
    }
    return true;
}

// Removes a case-insensitive `prefix` from the front of `text`; false when it is not there.
bool consumePrefix(std::string_view& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

bool isHostName(std::string_view host) {
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (char c : host) {
        if (!isAlnum(c) && c != '-' && c != '.') return false;
    }
    return true;
}

bool isBracketedIpv6(std::string_view host) {
    if (host.size() < 3 || host.front() != '[' || host.back() != ']') return false;
    for (char c : host.substr(1, host.size() - 2)) {
        if (!isHexDigit(c) && c != ':' && c != '.') return false;
    }
    return true;
}

bool isPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return false;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The authority part: an optional user part, a host name or a bracketed IPv6 literal, an
// optional port.
bool isAuthority(std::string_view authority) {
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    const auto closing = authority.rfind(']');
    const auto colon = authority.rfind(':');
    if (colon != std::string_view::npos && (closing == std::string_view::npos || colon > closing)) {
        if (!isPort(authority.substr(colon + 1))) return false;
        host = authority.substr(0, colon);
    }
    return isHostName(host) || isBracketedIpv6(host);
}

}  // namespace

bool isWebAddress(std::string_view address) {
    if (!hasOnlyAddressCharacters(address)) return false;
    std::string_view rest = address;
    if (!consumePrefix(rest, "https://") && !consumePrefix(rest, "http://")) return false;
    return isAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

}  // namespace platform
