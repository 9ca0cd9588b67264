/*
 * Builds the text of class files, runs the asset compiler and reads back what it wrote, for the
 * asset tests. A test either compiles a small folder of its own or shares one compiled copy of the
 * examples.
 */
#include "AssetFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kvtest {

std::string classSvg(const std::string& body, const std::string& rootAttributes) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
           "     xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" " +
           rootAttributes + ">\n" + body + "\n</svg>\n";
}

assetc::CompileReport CompiledAssets::compile() const {
    return assetc::compileAssets({assets.path().string(), output.path().string(), 2});
}

nlohmann::json CompiledAssets::manifest() const {
    std::ifstream in(output.path() / "manifest.json");
    return nlohmann::json::parse(in);
}

std::string CompiledAssets::errorText(const assetc::CompileReport& report) {
    std::string out;
    for (const auto& e : report.errors)
        out += e.text() + "\n";
    return out;
}

const std::filesystem::path& compiledExamples() {
    static TempFolder output;
    // Runs once; a throw leaves it uninitialised, so the next call compiles again.
    static bool compiled = [] {
        auto report = assetc::compileAssets({KV_EXAMPLE_ASSETS, output.path().string(), 2});
        if (!report.ok()) throw std::runtime_error(CompiledAssets::errorText(report));
        return true;
    }();
    (void)compiled;
    return output.path();
}

}  // namespace kvtest
