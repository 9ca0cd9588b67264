#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace assetc {

// One problem in the asset tree, told the way an artist can act on it: which file, which
// element (its label, id or tag) on which line, and what is wrong.
struct AssetError {
    std::string file;     // as shown to the artist, e.g. "assets/police/NeloPolice.svg"
    int line = 0;         // 0 when unknown
    std::string element;  // e.g. "<g> 'hairMC'"; empty for the whole file
    std::string problem;

    std::string text() const;
};

// Thrown while reading one class; the compiler collects them and goes on with the next file so
// that one run reports every broken file.
class AssetFailure : public std::runtime_error {
  public:
    explicit AssetFailure(AssetError error)
        : std::runtime_error(error.text()), error_(std::move(error)) {}
    const AssetError& error() const { return error_; }

  private:
    AssetError error_;
};

using AssetErrors = std::vector<AssetError>;

}  // namespace assetc
