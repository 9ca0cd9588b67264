/*
 * Keeps one table of kinds and names and searches it in both directions, so the two cannot
 * disagree.
 */
#include "tools/assetc/Model.h"

#include <array>
#include <utility>

namespace assetc {
namespace {

// A kind without a row here would be written as "art" and its name read back as Instance.
constexpr std::array<std::pair<Kind, const char*>, 6> kKindNames{{
    {Kind::Art, "art"},
    {Kind::Clip, "clip"},
    {Kind::Button, "button"},
    {Kind::Shape, "shape"},
    {Kind::Container, "container"},
    {Kind::Instance, "instance"},
}};

}  // namespace

const char* kindName(Kind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    return "art";
}

Kind kindFromName(const std::string& name) {
    for (const auto& [kind, n] : kKindNames)
        if (name == n && kind != Kind::Instance) return kind;
    return Kind::Instance;
}

}  // namespace assetc
