#pragma once

#include <string>

namespace kv {

// The fixed pages the menus open themselves, the same under every portal: the game's rating
// page in the store, and the home pages behind the three logos of the credits ("ourURL",
// "zlmURL", "nlwURL"). The addresses are build-time settings.
void openRatingPage();
void openCreditLogo(const std::string& logo);

}  // namespace kv
