/*
 * Checks how rt::parseHostSettings weighs flags against environment variables, which numbers it
 * takes, and how it answers help, version, unknown and badly used flags. The cases go through
 * parse, which starts from default settings and hands the parser fakeEnvironment as its source of
 * variables. That function reads a map shared by the cases, so parse replaces the whole map on
 * each call and no variable is left over from the case before.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "hosts/HostSettings.h"

namespace {

// The environment a case runs with; getenv reads it.
std::map<std::string, std::string> variables;

// Null stands for a variable that is not set, as with getenv. The pointer leads into the map's own
// string, so it holds until the next parse replaces the map.
const char* fakeEnvironment(const char* name) {
    auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
}

rt::SettingsResult parse(const std::vector<std::string>& args,
                         std::map<std::string, std::string> environment = {}) {
    variables = std::move(environment);
    return rt::parseHostSettings(args, rt::HostSettings{}, fakeEnvironment);
}

TEST(HostSettings, FlagsComeBeforeTheEnvironment) {
    // Seed and frame rate are given in both places and the flags must win: 9 over 4, 60 over 20.
    // Gallery and audio are set by variables alone and must still come through.
    rt::SettingsResult r =
        parse({"--seed", "9", "--frame-rate", "60", "--headless"}, {{"KIVARO_SEED", "4"},
                                                                    {"KIVARO_FRAME_RATE", "20"},
                                                                    {"KIVARO_GALLERY", "/photos"},
                                                                    {"KIVARO_AUDIO", "off"}});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.settings.seed, 9u);
    EXPECT_EQ(r.settings.frameRate, 60);
    EXPECT_TRUE(r.settings.headless);
    EXPECT_FALSE(r.settings.audio);
    EXPECT_EQ(r.settings.galleryFolder, "/photos");
    EXPECT_EQ(r.request, rt::HostRequest::Run);
}

TEST(HostSettings, EnvironmentNumbersAreReadOrNamedAsWrong) {
    // The limits are tried from both sides: 18446744073709551615 is the largest unsigned 64-bit
    // number, and one more must be refused rather than wrap to 0.
    const struct {
        const char* variable;
        const char* value;
        const char* error;  // empty: taken
    } cases[] = {
        {"KIVARO_SEED", "18446744073709551615", ""},
        {"KIVARO_SEED", "18446744073709551616", "KIVARO_SEED needs a whole number"},
        {"KIVARO_SEED", "0x10", "KIVARO_SEED"},
        {"KIVARO_SEED", " 7", "KIVARO_SEED"},
        {"KIVARO_SEED", "", ""},  // empty counts as not set
        {"KIVARO_FRAME_RATE", "1000", ""},
        {"KIVARO_FRAME_RATE", "1001", "KIVARO_FRAME_RATE needs a whole number"},
        {"KIVARO_FRAME_RATE", "-30", "KIVARO_FRAME_RATE"},
        {"KIVARO_FRAME_RATE", "29.97", "not '29.97'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        rt::SettingsResult r = parse({}, {{c.variable, c.value}});
        if (*c.error) {
            EXPECT_NE(r.error.find(std::string("the environment variable ") + c.variable),
                      std::string::npos)
                << r.error;
            EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
            EXPECT_FALSE(r.unknownFlag);
        } else {
            EXPECT_EQ(r.error, "");
        }
    }
}

TEST(HostSettings, HelpVersionAndUnknownFlags) {
    EXPECT_EQ(parse({"--help"}).request, rt::HostRequest::Help);
    EXPECT_EQ(parse({"--headless", "--version"}).request, rt::HostRequest::Version);
    // There is no short form of --help, so -h must be refused by name.
    rt::SettingsResult unknown = parse({"--headless", "-h"});
    EXPECT_EQ(unknown.error, "unknown flag '-h'");
    EXPECT_TRUE(unknown.unknownFlag);
    // A known flag with a bad value is an error too, but unknownFlag must stay false so that a
    // caller can tell the two apart.
    rt::SettingsResult bad = parse({"--window", "big"});
    EXPECT_NE(bad.error.find("the flag --window cannot take 'big'"), std::string::npos);
    EXPECT_FALSE(bad.unknownFlag);
}

}  // namespace
