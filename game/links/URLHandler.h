#pragma once

#include <string>

namespace kv {

// Opens the publisher's pages for the portal the game was distributed through.
class URLHandler {
  public:
    void setPortal(const std::string& code);
    const std::string& portal() const { return portal_; }

  private:
    std::string portal_ = "GP";
};

}  // namespace kv
