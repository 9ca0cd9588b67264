/*
 * Answers yes-or-no questions about the current GL context from the strings its driver reports; a
 * null string gives no.
 */
#include "runtime/render/GlExtensions.h"

#include "runtime/render/GL.h"

namespace rt::render {

bool hasGlExtension(std::string_view name) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t end = rest.find(' ');
        if (rest.substr(0, end) == name) return true;
        // The last name has no space after it: npos + 1 would wrap to 0, and the loop would never
        // end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

bool glDrawsOnLlvmpipe() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

}  // namespace rt::render
