#pragma once

#include <string>

namespace kv {

// Every web page the game opens goes through here, whoever asks: the links of the portal, the
// rating page, the credits' logos. In a build with the grown-up's gate the gate comes first
// and the page opens only once it is passed. What opens is logged ("url", with whether the
// platform took it); a page the platform refuses is dropped quietly.
void openOutbound(const std::string& url, bool newWindow);

}  // namespace kv
