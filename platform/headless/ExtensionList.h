#pragma once

#include <cstring>

namespace platform {

// Whether a space-separated list of GL or EGL extensions (as glGetString and eglQueryString
// give them; null when there is none) names `name` as a whole word.
inline bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        bool startsWord = p == list || p[-1] == ' ';
        bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

}  // namespace platform
