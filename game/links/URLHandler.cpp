#include "game/links/URLHandler.h"

namespace kv {

void URLHandler::setPortal(const std::string& code) {
    portal_ = code;
}

}  // namespace kv
