#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/assetc/Diagnostics.h"
#include "tools/assetc/Model.h"

namespace assetc {

// Every data-class names a class, and no class holds itself. `classes` are the classes that
// were read; `allNames` also has those whose files failed (and have their own errors).
void checkInstances(const std::vector<const ClassDef*>& classes,
                    const std::set<std::string>& allNames, AssetErrors& errors);

}  // namespace assetc
