// The game's program as a grown-up meets it on the command line: --help, --version, flags and
// environment variables it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "e2e/Game.h"

namespace e2e {
namespace {

// The flags of the options table of docs/automation.md, in its order: each row starts with
// "| `--name".
std::vector<std::string> documentedFlags() {
    // A document that cannot be opened gives no lines and so an empty list, which the caller's
    // count of at least 11 turns into a failure.
    std::ifstream doc(KV_E2E_AUTOMATION_DOC);
    std::vector<std::string> found;
    for (std::string line; std::getline(doc, line);) {
        if (!line.starts_with("| `--")) continue;
        // The flag starts at index 3, after the bar, the space and the backtick, and its letters
        // at 5. For a row that opens with --seed N, the search stops at index 9 and substr(3, 6)
        // gives --seed.
        const std::size_t end = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", 5);
        found.push_back(line.substr(3, end - 3));
    }
    return found;
}

// Whether `line` is the help's line for `flag`: two spaces, the flag, perhaps the name of its
// value in capitals (DIR, N, WxH), then at least two spaces and what it does.
bool isHelpLineOf(const std::string& line, const std::string& flag) {
    const std::string start = "  " + flag;
    if (!line.starts_with(start)) return false;
    std::size_t at = start.size();
    // A single space means that the name of a value follows. For two spaces, --seed, a space and
    // N, at moves from 8 to 10, just past the N.
    if (at + 1 < line.size() && line[at] == ' ' && line[at + 1] != ' ') {
        std::size_t end = at + 1;
        while (end < line.size() &&
               (std::isupper(static_cast<unsigned char>(line[end])) || line[end] == 'x'))
            ++end;
        // A single space followed by anything but capitals or an x is no value name, so the line
        // is refused.
        if (end == at + 1) return false;
        at = end;
    }
    // A longer flag fails here: looking for --frame in a line for --frame-rate, at is on the
    // hyphen, so text equals at and falls short of at + 2. A line with nothing after the flag
    // gives npos.
    const std::size_t text = line.find_first_not_of(' ', at);
    return text != std::string::npos && text >= at + 2;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CommandLine, HelpListsEveryDocumentedFlagOnALineOfItsOwn) {
    const std::vector<std::string> flags = documentedFlags();
    ASSERT_GE(flags.size(), 11u) << "the options table of docs/automation.md was not found";
    TempFolder folder;
    Outcome outcome = runHeadless(folder, {"--help"});
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    const std::vector<std::string> lines = linesOf(outcome.output);
    ASSERT_FALSE(lines.empty());
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(lines.front().rfind("usage: kivaro ", 0), 0u) << lines.front();
    for (const std::string& flag : flags) {
        SCOPED_TRACE(flag);
        // Exactly one, so a flag that is left out and one listed twice both fail.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return isHelpLineOf(l, flag); }),
                  1)
            << outcome.output;
    }
    // Help that was asked for belongs on standard output; the usage after a wrong flag, tested
    // below, goes to standard error.
    EXPECT_TRUE(outcome.errors.empty()) << outcome.errors;
}

TEST(CommandLine, VersionIsTheProjectsVersion) {
    TempFolder folder;
    Outcome outcome = runHeadless(folder, {"--version"});
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, std::string("Kivaro ") + KV_E2E_VERSION + "\n");
}

TEST(CommandLine, AnUnknownFlagGivesOneLineAndTheUsage) {
    TempFolder folder;
    // --dump comes before the unknown flag, so the missing file shows that a wrong flag later on
    // the line still stops everything.
    Outcome outcome = runHeadless(folder, {"--dump", folder.file("d.json"), "--colour", "red"});
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 2);
    const std::vector<std::string> lines = linesOf(outcome.errors);
    ASSERT_GE(lines.size(), 2u) << outcome.errors;
    EXPECT_EQ(lines[0], "kivaro: unknown flag '--colour'");
    EXPECT_EQ(lines[1].rfind("usage: kivaro ", 0), 0u) << outcome.errors;
    EXPECT_NE(outcome.errors.find("  --headless "), std::string::npos) << outcome.errors;
    EXPECT_FALSE(folder.holds("d.json")) << "the game was never started";
}

// A variable that holds something the game cannot use is named, and the game does not start.
TEST(CommandLine, EnvironmentThatCannotBeUsedStopsTheRun) {
    // The expected texts are searched for inside the message, so a case may give only a part.
    // 18446744073709551615 is the largest unsigned 64-bit number, and 99999999999999999999 lies
    // above it; 2147483647 is a proper number but above the limit of 1000.
    const struct {
        std::string variable;
        std::string value;
        std::string expected;  // empty: the run goes on
    } cases[] = {
        {"KIVARO_SEED", "12a", "kivaro: the environment variable KIVARO_SEED needs a whole number"},
        {"KIVARO_SEED", "-4", "KIVARO_SEED needs a whole number from 0 to 18446744073709551615"},
        {"KIVARO_SEED", "99999999999999999999", "KIVARO_SEED needs a whole number"},
        {"KIVARO_FRAME_RATE", "thirty", "the environment variable KIVARO_FRAME_RATE needs"},
        {"KIVARO_FRAME_RATE", "0", "KIVARO_FRAME_RATE needs a whole number"},
        {"KIVARO_FRAME_RATE", "2147483647", "frames a second from 1 to 1000, not '2147483647'"},
        {"KIVARO_FRAME_RATE", "25 ", "KIVARO_FRAME_RATE needs"},
        {"KIVARO_SEED", "42", ""},
        {"KIVARO_FRAME_RATE", "60", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable + "=" + c.value);
        TempFolder folder;
        Outcome outcome = runHeadless(folder, {"--frames", "3", "--dump", folder.file("d.json")},
                                      {{c.variable, c.value}});
        expectCleanEnd(outcome);
        if (c.expected.empty()) {
            EXPECT_EQ(outcome.code, 0) << outcome.errors;
            EXPECT_TRUE(folder.holds("d.json"));
        } else {
            EXPECT_EQ(outcome.code, 2);
            EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
            // One line only: unlike an unknown flag, a bad variable brings no usage text.
            EXPECT_EQ(linesOf(outcome.errors).size(), 1u) << outcome.errors;
            EXPECT_FALSE(folder.holds("d.json"));
        }
    }
}

}  // namespace
}  // namespace e2e
