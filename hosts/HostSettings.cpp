/*
 * Builds the run's settings in layers: the caller's defaults, then environment variables, then
 * flags from left to right, with later ones writing over earlier ones. One table of flags serves
 * both the parser and the help text, so a new entry there reaches both. The helpers turn text into
 * checked values, and parsing stops at the first error, leaving the reason in the result. The
 * settings may then be only partly filled, so a caller has to look at the error first.
 */
#include "hosts/HostSettings.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace rt {

namespace {

// The whole text has to be the number: "12x" stops at the x and is refused, as are empty text, a
// leading space or plus sign and a value too large for T. `out` may already hold 12 when "12x" is
// refused.
template <class T>
bool toNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Parses into a local so that a refused rate leaves `out` as it was; 1000 passes, 1001 does not.
bool toFrameRate(const std::string& text, int& out) {
    int rate = 0;
    if (!toNumber(text, rate) || rate < 1 || rate > kMaxFrameRate) return false;
    out = rate;
    return true;
}

// Seed 0 is a real seed, distinct from no seed at all; a minus sign is refused because the type is
// unsigned.
bool toSeed(const std::string& text, std::optional<std::uint64_t>& out) {
    std::uint64_t seed = 0;
    if (!toNumber(text, seed)) return false;
    out = seed;
    return true;
}

// Matches these lower-case words exactly. Null is taken as empty text, since a std::string cannot
// be made from it, and so is neither on nor off.
bool isOn(const char* value) {
    std::string v = value ? value : "";
    return v == "1" || v == "on" || v == "yes" || v == "true";
}

bool isOff(const char* value) {
    std::string v = value ? value : "";
    return v == "0" || v == "off" || v == "no" || v == "false";
}

// Reads the environment; an error names the variable that holds something unusable. An empty
// variable counts as not set.
std::string readEnvironment(HostSettings& s, const char* (*getenv)(const char*)) {
    auto value = [&](const char* name) -> std::optional<std::string> {
        const char* v = getenv(name);
        if (!v || !*v) return std::nullopt;
        return std::string(v);
    };
    // These two only move a setting one way: any other value, "0" for headless included, keeps the
    // default.
    if (isOn(getenv("KIVARO_HEADLESS"))) s.headless = true;
    if (isOff(getenv("KIVARO_AUDIO"))) s.audio = false;
    if (auto v = value("KIVARO_FRAME_RATE"); v && !toFrameRate(*v, s.frameRate)) {
        return "the environment variable KIVARO_FRAME_RATE needs a whole number of frames a "
               "second from 1 to " +
               std::to_string(kMaxFrameRate) + ", not '" + *v + "'";
    }
    if (auto v = value("KIVARO_SEED"); v && !toSeed(*v, s.seed)) {
        return "the environment variable KIVARO_SEED needs a whole number from 0 to " +
               std::to_string(UINT64_MAX) + ", not '" + *v + "'";
    }
    if (auto v = value("KIVARO_GALLERY")) s.galleryFolder = *v;
    if (auto v = value("KIVARO_ASSETS")) s.assetsFolder = *v;
    if (auto v = value("KIVARO_PORTAL")) s.portal = *v;
    return "";
}

// For "480x800" the x is at 3, so "480" and "800" are read; "480x", "0x800" and "480x800x2" are
// refused.
bool toWindowSize(const std::string& v, HostSettings& s) {
    auto x = v.find('x');
    return x != std::string::npos && toNumber(v.substr(0, x), s.windowWidth) &&
           toNumber(v.substr(x + 1), s.windowHeight) && s.windowWidth > 0 && s.windowHeight > 0;
}

// One flag of the command line: its name, the value it takes (none for a switch), what it does
// for --help, and how it changes the settings (false when the value is not usable).
struct Flag {
    const char* name;
    const char* value;
    const char* meaning;
    // Gets the whole result, not only the settings, because --help and --version change the
    // request. A switch is passed empty text.
    std::function<bool(SettingsResult&, const std::string&)> apply;
};

const std::vector<Flag>& flags() {
    using R = SettingsResult;
    using V = const std::string&;
    // Built once and kept, so the pointers findFlag returns stay valid. Each function returns
    // whether the value was usable, hence the comma expressions and the negated assignment for
    // --no-audio.
    static const std::vector<Flag> all = {
        {"--headless", "", "no window; the virtual clock (KIVARO_HEADLESS=1)",
         [](R& r, V) { return r.settings.headless = true; }},
        {"--draw", "", "headless: draw every frame offscreen, so a run can be timed whole",
         [](R& r, V) { return r.settings.drawEveryFrame = true; }},
        {"--script", "FILE", "run these inputs, then end (with a window: in it, in real time)",
         [](R& r, V v) { return r.settings.scriptFile = v, true; }},
        {"--dump", "FILE", "write a dump when the run ends",
         [](R& r, V v) { return r.settings.dumpFile = v, true; }},
        {"--frames", "N", "headless without a script: run N frames, then end",
         [](R& r, V v) { return toNumber(v, r.settings.frames) && r.settings.frames >= 0; }},
        {"--frame-rate", "N", "logical frames per second, 1 to 1000 (KIVARO_FRAME_RATE)",
         [](R& r, V v) { return toFrameRate(v, r.settings.frameRate); }},
        {"--seed", "N", "makes every random choice repeatable (KIVARO_SEED)",
         [](R& r, V v) { return toSeed(v, r.settings.seed); }},
        {"--no-audio", "", "no sound device: every sound is silent (KIVARO_AUDIO=off)",
         [](R& r, V) { return !(r.settings.audio = false); }},
        {"--gallery", "DIR", "where photos go instead of the pictures folder (KIVARO_GALLERY)",
         [](R& r, V v) { return r.settings.galleryFolder = v, true; }},
        {"--assets", "DIR", "the compiled art and sounds (KIVARO_ASSETS)",
         [](R& r, V v) { return r.settings.assetsFolder = v, true; }},
        {"--portal", "CODE", "the distribution channel handed to the game (KIVARO_PORTAL)",
         [](R& r, V v) { return r.settings.portal = v, true; }},
        {"--autoplay", "", "plays one whole game from the welcome screen to the saved photo",
         [](R& r, V) { return r.settings.autoplay = true; }},
        {"--bench", "NAME", "opens a scene held at its heaviest, for timing: celebration, shower",
         [](R& r, V v) { return r.settings.benchScene = v, !v.empty(); }},
        {"--window", "WxH",
         "the window's size in pixels, such as 480x800 (headless: the size drawn at)",
         [](R& r, V v) { return toWindowSize(v, r.settings); }},
        {"--help", "", "lists these flags, then ends",
         [](R& r, V) { return r.request = HostRequest::Help, true; }},
        {"--version", "", "prints the game's version, then ends",
         [](R& r, V) { return r.request = HostRequest::Version, true; }},
    };
    return all;
}

// Names match exactly, so "--seed=7" is not found and gives null.
const Flag* findFlag(const std::string& name) {
    for (const Flag& flag : flags())
        if (name == flag.name) return &flag;
    return nullptr;
}

}  // namespace

SettingsResult parseHostSettings(const std::vector<std::string>& args, HostSettings defaults,
                                 const char* (*getenv)(const char*)) {
    SettingsResult result{std::move(defaults), HostRequest::Run, {}, false};
    HostSettings& s = result.settings;
    // A default rate outside 1 to 1000, such as 0, becomes 30 before the environment and the flags
    // are read.
    if (s.frameRate < 1 || s.frameRate > kMaxFrameRate) s.frameRate = 30;
    result.error = readEnvironment(s, getenv);
    if (!result.error.empty()) return result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const Flag* flag = findFlag(args[i]);
        if (!flag) {
            result.error = "unknown flag '" + args[i] + "'";
            result.unknownFlag = true;
            return result;
        }
        const bool takesValue = *flag->value != '\0';
        if (takesValue && i + 1 >= args.size()) {
            result.error = "the flag " + args[i] + " needs a value (" + flag->value + ")";
            return result;
        }
        // Stepping `i` here keeps the value from being read as a flag: in "--seed 7 --draw" the 7
        // is taken and the loop goes on at --draw.
        const std::string value = takesValue ? args[++i] : "";
        if (!flag->apply(result, value)) {
            result.error = std::string("the flag ") + flag->name + " cannot take '" + value +
                           "' (" + flag->value + ": " + flag->meaning + ")";
            return result;
        }
    }
    return result;
}

std::string usageText(const std::string& program) {
    std::string text = "usage: " + program + " [FLAG]...\n";
    for (const Flag& flag : flags()) {
        std::string left = std::string("  ") + flag.name;
        if (*flag.value) left += std::string(" ") + flag.value;
        // Pads to column 22, or by two spaces when the left part is too long for that: "  --seed
        // N" has 10 characters and gets 12 spaces.
        left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
        text += left + flag.meaning + "\n";
    }
    return text;
}

}  // namespace rt
