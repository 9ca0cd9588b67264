#pragma once

#include <string>
#include <vector>

// The class names of the sound controller's two tables, and how each effect is used.
struct EffectAsset {
    std::string className;
    double ownMaximum;  // the factor the controller plays it with, above 1 it amplifies
    bool spoken;        // a voice line: a name, a cheer, an expression or an animal call
};

const std::vector<std::string>& musicAssets();
const std::vector<EffectAsset>& effectAssets();
