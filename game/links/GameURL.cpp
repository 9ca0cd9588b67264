/*
 * Copies the built-in JSON catalogue into nested maps once, at construction, and answers lookups
 * from them.
 */
#include "game/links/GameURL.h"

#include "game/shell/BuildSettings.h"

namespace kv {

GameURL::GameURL() {
    for (const auto& [key, columns] : catalogue().items()) {
        // The row is created before its columns are read, so a game without a single text address
        // still has an empty row.
        Row& row = gamesurls[key];
        for (const auto& [portal, address] : columns.items())
            if (address.is_string()) row[portal] = address.get<std::string>();
    }
}

const GameURL::Row* GameURL::row(const std::string& key) const {
    auto it = gamesurls.find(key);
    return it == gamesurls.end() ? nullptr : &it->second;
}

}  // namespace kv
