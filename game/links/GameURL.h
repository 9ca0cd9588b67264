#pragma once

#include <map>
#include <string>

namespace kv {

// The cross-promotion catalogue: each of the publisher's other games by its product key, with
// its page on each portal ("ZLM", "NLW", "GP", "APPS", "AZS"); an empty address means no page.
class GameURL {
  public:
    using Row = std::map<std::string, std::string>;

    GameURL();  // reads the catalogue built into the game

    // The row of `key`, or null when the catalogue has no such game.
    const Row* row(const std::string& key) const;
    std::size_t size() const { return gamesurls.size(); }

    std::map<std::string, Row> gamesurls;
};

}  // namespace kv
