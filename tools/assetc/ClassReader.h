#pragma once

#include <string>

#include "tools/assetc/Model.h"

namespace assetc {

// Reads one class SVG into its frames, named children and runs of plain artwork (not yet
// drawn). `path` is the file to read, `shownPath` how messages name it, `source` its path
// below the assets folder. Throws AssetFailure naming the file and element on any problem.
ClassDef readClass(const std::string& path, const std::string& shownPath, const std::string& name,
                   const std::string& source);

}  // namespace assetc
