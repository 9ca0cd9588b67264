/*
 * Takes a family as installed when fontconfig's best match for it bears the same name, ignoring
 * case; generic CSS families pass without a query. Answers are kept for the life of the process in
 * one map shared by all threads. A font added later therefore goes unnoticed once its family has
 * been asked for.
 */
#include "tools/assetc/Fonts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include <fontconfig/fontconfig.h>

namespace assetc {
namespace {

std::string lowercase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Generic families always resolve to something; any installed face will do for them.
bool isGeneric(const std::string& family) {
    static const char* kGeneric[] = {"serif", "sans-serif", "monospace", "cursive", "fantasy"};
    return std::any_of(std::begin(kGeneric), std::end(kGeneric),
                       [&](const char* g) { return family == g; });
}

bool lookUp(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    FcChar8* matched = nullptr;
    // FcFontMatch falls back to another face when the family is missing, so a match alone proves
    // nothing. The matched text belongs to the pattern and must be compared before that is
    // destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        found = lowercase(reinterpret_cast<const char*>(matched)) == lowercase(family);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

bool isFontInstalled(const std::string& family) {
    if (isGeneric(lowercase(family))) return true;
    static std::mutex mutex;
    static std::map<std::string, bool> known;
    std::lock_guard lock(mutex);
    auto [it, fresh] = known.emplace(lowercase(family), false);
    // The lock is held through the lookup, so each family is queried once, however many threads
    // ask.
    if (fresh) it->second = lookUp(family);
    return it->second;
}

std::string firstFontFamily(const std::string& list) {
    std::string first = list.substr(0, list.find(','));
    auto isTrimmed = [](unsigned char c) { return std::isspace(c) || c == '\'' || c == '"'; };
    while (!first.empty() && isTrimmed(first.front()))
        first.erase(first.begin());
    while (!first.empty() && isTrimmed(first.back()))
        first.pop_back();
    return first;
}

}  // namespace assetc
