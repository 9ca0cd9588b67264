#pragma once

#include <string>

namespace assetc {

// Whether fontconfig has a font of this family, so text is drawn in the face the artist chose
// rather than a silent stand-in. Safe to call from several threads.
bool isFontInstalled(const std::string& family);

// The first family of a CSS font-family list ("'Comic Neue', sans-serif" gives "Comic Neue").
std::string firstFontFamily(const std::string& list);

}  // namespace assetc
