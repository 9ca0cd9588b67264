// assetc: compiles the game's SVG art and sounds into atlas pages and a manifest.
//
//   assetc <assets folder> <output folder> [--jobs N]
//
// Every problem is printed as "file:line: element: problem"; the exit code is 1 when there was
// any, and then nothing is written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/assetc/Compiler.h"

int main(int argc, char** argv) {
    assetc::CompileOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--jobs" && i + 1 < argc) {
            options.jobs = std::atoi(argv[++i]);
        } else if (options.assetsDir.empty()) {
            options.assetsDir = arg;
        } else if (options.outputDir.empty()) {
            options.outputDir = arg;
        } else {
            options.assetsDir.clear();
            break;
        }
    }
    if (options.assetsDir.empty() || options.outputDir.empty()) {
        std::fprintf(stderr, "usage: assetc <assets folder> <output folder> [--jobs N]\n");
        return 2;
    }
    assetc::CompileReport report = assetc::compileAssets(options);
    for (const auto& error : report.errors)
        std::fprintf(stderr, "%s\n", error.text().c_str());
    if (!report.ok()) {
        std::fprintf(stderr, "assetc: %zu problem(s); the asset library was not written\n",
                     report.errors.size());
        return 1;
    }
    std::printf("assetc: %d classes, %d pictures, %d + %d atlas pages, %d sounds\n", report.classes,
                report.pictures, report.pages1, report.pages2, report.sounds);
    return 0;
}
