// The compiler refuses broken asset files with a message that names the file, the element and
// the problem, so an artist can fix it without reading the compiler.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFixture.h"

namespace {

using kvtest::classSvg;
using kvtest::CompiledAssets;

// One broken folder: the files to write and what the compiler has to say about them. `expected`
// holds fragments, so a case can check the place and the problem without fixing the words between
// them.
struct BrokenCase {
    const char* what;
    std::map<std::string, std::string> files;  // relative path -> content
    std::vector<std::string> expected;         // each must appear in the one error's text
};

std::string namedGroup(const std::string& attributes) {
    return "<g inkscape:label=\"hairMC\" " + attributes + "><rect width=\"10\" height=\"10\"/></g>";
}

const std::vector<BrokenCase>& brokenCases() {
    static const std::vector<BrokenCase> cases{
        {"unknown kind",
         {{"police/Bad.svg", classSvg(namedGroup("data-kind=\"clips\""))}},
         {"police/Bad.svg:3: <g> 'hairMC': data-kind \"clips\" does not exist"}},
        {"unknown class",
         {{"Bad.svg", classSvg("<g inkscape:label=\"baby\" data-class=\"NeloPolise\"/>")}},
         {"Bad.svg:3: <g> 'baby':", "names class \"NeloPolise\""}},
        {"unreadable transform",
         {{"Bad.svg", classSvg(namedGroup("transform=\"translate(10,)\""))}},
         {"Bad.svg:3: <g> 'hairMC': transform \"translate(10,)\" cannot be read"}},
        {"skewed named child",
         {{"Bad.svg", classSvg(namedGroup("transform=\"skewX(30)\""))}},
         {"'hairMC'", "skews"}},
        {"clip without frames",
         {{"Bad.svg", classSvg("", "data-kind=\"clip\"")}},
         {"Bad.svg:1: <svg>: a clip has no frames"}},
        {"artwork loose in a clip",
         {{"Bad.svg", classSvg("<g data-frame=\"a\"/>\n<path id=\"stray\" d=\"M0 0 L5 5 L0 5Z\"/>",
                               "data-kind=\"clip\"")}},
         {"Bad.svg:4: <path> #stray: a clip's frames are its direct <g> children"}},
        {"a frame label twice",
         {{"Bad.svg",
           classSvg("<g data-frame=\"fr_a\"/><g data-frame=\"fr_a\"/>", "data-kind=\"clip\"")}},
         {"frame label \"fr_a\" is already on frame 1"}},
        {"frames in a group that is no clip",
         {{"Bad.svg", classSvg("<g inkscape:label=\"hairMC\"><g data-frame=\"fr_hair1\"/></g>")}},
         {"Bad.svg:3: <g>: data-frame and data-stop belong on frames"}},
        {"bad blur",
         {{"Bad.svg", classSvg(namedGroup("data-blur=\"fast\""))}},
         {"data-blur=\"fast\""}},
        {"bad stop flag",
         {{"Bad.svg", classSvg("<g data-frame=\"a\" data-stop=\"yes\"/>", "data-kind=\"clip\"")}},
         {"data-stop=\"yes\" must be \"true\" or \"false\""}},
        {"data-class with another kind",
         {{"Bad.svg", classSvg("<g inkscape:label=\"x\" data-class=\"Bad\" data-kind=\"clip\"/>")}},
         {"data-class cannot be combined with data-kind \"clip\""}},
        {"SVG filter",
         {{"Bad.svg",
           classSvg("<rect id=\"glow\" width=\"9\" height=\"9\" style=\"filter:url(#f)\"/>")}},
         {"<rect> #glow: SVG filters are not allowed"}},
        {"outside picture",
         {{"Bad.svg", classSvg("<image href=\"photo.png\" width=\"9\" height=\"9\"/>")}},
         {"<image>: pictures and foreign content cannot be in a class file"}},
        {"outside reference",
         {{"Bad.svg", classSvg("<use xlink:href=\"other.svg#x\"/>")}},
         {"refers to an outside file (other.svg#x)"}},
        {"unreadable shape",
         {{"Bad.svg",
           classSvg("<g inkscape:label=\"hit\" data-kind=\"shape\"><path d=\"M 0 0 L x\"/></g>")}},
         {"<path>: path data cannot be read"}},
        {"a font that is not installed",
         {{"Bad.svg", classSvg("<text font-family=\"'Comic Sans MS', cursive\">Hi</text>")}},
         {"<text>: font \"Comic Sans MS\" is not installed"}},
        {"not XML", {{"Bad.svg", "<svg>\n<g>\n</svg>\n"}}, {"Bad.svg:3: is not well-formed XML"}},
        {"not SVG",
         {{"Bad.svg", "<html/>"}},
         {"Bad.svg:1: <html>: the root element must be <svg>"}},
        {"a class inside itself",
         {{"Loop.svg", classSvg("<g inkscape:label=\"me\" data-class=\"Loop\"/>")}},
         {"Loop.svg", "class Loop holds itself: Loop > Loop"}},
        {"one name, two files",
         {{"police/Twin.svg", classSvg("")}, {"shell/Twin.svg", classSvg("")}},
         {"shell/Twin.svg: class Twin is already defined by", "police/Twin.svg"}},
        {"a name that is no identifier",
         {{"my hat.svg", classSvg("")}},
         {"my hat.svg: the file name \"my hat\" is not a class name"}},
        {"a sound that is no OGG",
         {{"sounds/Click.ogg", "RIFF...."}},
         {"sounds/Click.ogg: is not an OGG file"}},
        {"a sound and a clip of one name",
         {{"sounds/Click.ogg", "OggS...."}, {"Click.svg", classSvg("")}},
         {"class Click is already defined by"}},
    };
    return cases;
}

TEST(AssetCompilerErrors, NameTheFileTheElementAndTheProblem) {
    for (const auto& c : brokenCases()) {
        SCOPED_TRACE(c.what);
        // A new pair of folders for each case, so that neither files nor a manifest of an earlier
        // case can affect this one.
        CompiledAssets lib;
        for (const auto& [path, text] : c.files)
            lib.assets.write(path, text);
        auto report = lib.compile();
        // Exactly one error: a single fault must not set off further messages that would send the
        // artist looking elsewhere. It is an ASSERT because errors[0] is read next; on failure it
        // ends the whole test, so the remaining cases do not run.
        ASSERT_EQ(report.errors.size(), 1u) << CompiledAssets::errorText(report);
        std::string text = report.errors[0].text();
        for (const auto& expected : c.expected)
            EXPECT_NE(text.find(expected), std::string::npos) << text;
        // A refused compile must leave no manifest, or the output folder would look like a usable
        // library.
        EXPECT_FALSE(std::filesystem::exists(lib.output.path() / "manifest.json"));
    }
}

TEST(AssetCompilerErrors, EveryBrokenFileIsReportedInOneRun) {
    CompiledAssets lib;
    // A and B fail in different ways, one on a bad attribute and one on a class that no file
    // defines. Two errors show that the compiler went on after the first and that Good.svg added
    // none.
    lib.assets.write("A.svg", classSvg(namedGroup("data-kind=\"nope\"")));
    lib.assets.write("B.svg", classSvg("<g inkscape:label=\"x\" data-class=\"Missing\"/>"));
    lib.assets.write("Good.svg", classSvg("<rect width=\"10\" height=\"10\"/>"));
    auto report = lib.compile();
    EXPECT_EQ(report.errors.size(), 2u) << CompiledAssets::errorText(report);
}

TEST(AssetCompilerErrors, AReferenceToABrokenClassIsNotReportedTwice) {
    CompiledAssets lib;
    // Unlike a class that no file defines, Broken has a file, which fails for its own reason.
    // User.svg only refers to it, so the one error must be about Broken.svg; mending that file
    // settles both.
    lib.assets.write("Broken.svg", classSvg(namedGroup("data-kind=\"nope\"")));
    lib.assets.write("User.svg", classSvg("<g inkscape:label=\"x\" data-class=\"Broken\"/>"));
    auto report = lib.compile();
    ASSERT_EQ(report.errors.size(), 1u) << CompiledAssets::errorText(report);
    EXPECT_NE(report.errors[0].text().find("Broken.svg"), std::string::npos);
}

// Runs the compiler as a separate program, to check what calling the library cannot: the exit
// status and the printed text.
TEST(AssetCompilerErrors, TheCommandFailsAndPrintsTheMessage) {
    CompiledAssets lib;
    lib.assets.write("police/Bad.svg", classSvg(namedGroup("data-kind=\"clips\"")));
    // The quotes keep paths with spaces as single arguments. popen captures standard output only,
    // so 2>&1 is needed to catch messages printed to standard error as well.
    std::string command = std::string("'") + KV_ASSETC + "' '" + lib.assets.path().string() +
                          "' '" + lib.output.path().string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // Reads until the program closes its end of the pipe, so that it is not cut off while still
    // printing. The buffer has no terminating zero, hence the append with a count.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    // pclose gives a wait status, not the plain exit code, so the test compares it only with 0,
    // which stands for a normal exit with success.
    int status = pclose(pipe);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("police/Bad.svg:3: <g> 'hairMC': data-kind \"clips\" does not exist"),
              std::string::npos)
        << output;
}

}  // namespace
