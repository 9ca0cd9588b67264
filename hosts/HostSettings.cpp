#include "hosts/HostSettings.h"

#include <charconv>
#include <functional>
#include <map>

namespace rt {

namespace {

template <class T>
bool toNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool isOn(const char* value) {
    std::string v = value ? value : "";
    return v == "1" || v == "on" || v == "yes" || v == "true";
}

bool isOff(const char* value) {
    std::string v = value ? value : "";
    return v == "0" || v == "off" || v == "no" || v == "false";
}

void readEnvironment(HostSettings& s, const char* (*getenv)(const char*)) {
    if (isOn(getenv("KIVARO_HEADLESS"))) s.headless = true;
    if (isOff(getenv("KIVARO_AUDIO"))) s.audio = false;
    if (const char* v = getenv("KIVARO_FRAME_RATE")) toNumber(std::string(v), s.frameRate);
    if (const char* v = getenv("KIVARO_SEED")) {
        std::uint64_t seed = 0;
        if (toNumber(std::string(v), seed)) s.seed = seed;
    }
    if (const char* v = getenv("KIVARO_GALLERY")) s.galleryFolder = v;
    if (const char* v = getenv("KIVARO_ASSETS")) s.assetsFolder = v;
    if (const char* v = getenv("KIVARO_PORTAL")) s.portal = v;
}

}  // namespace

SettingsResult parseHostSettings(const std::vector<std::string>& args, HostSettings defaults,
                                 const char* (*getenv)(const char*)) {
    SettingsResult result{std::move(defaults), {}};
    HostSettings& s = result.settings;
    readEnvironment(s, getenv);

    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> valued = {
        {"--script", [&](const std::string& v) { return s.scriptFile = v, true; }},
        {"--dump", [&](const std::string& v) { return s.dumpFile = v, true; }},
        {"--gallery", [&](const std::string& v) { return s.galleryFolder = v, true; }},
        {"--assets", [&](const std::string& v) { return s.assetsFolder = v, true; }},
        {"--portal", [&](const std::string& v) { return s.portal = v, true; }},
        {"--frames", [&](const std::string& v) { return toNumber(v, s.frames) && s.frames >= 0; }},
        {"--frame-rate",
         [&](const std::string& v) { return toNumber(v, s.frameRate) && s.frameRate > 0; }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t seed = 0;
             return toNumber(v, seed) && (s.seed = seed, true);
         }},
        {"--window",
         [&](const std::string& v) {
             auto x = v.find('x');
             return x != std::string::npos && toNumber(v.substr(0, x), s.windowWidth) &&
                    toNumber(v.substr(x + 1), s.windowHeight) && s.windowWidth > 0 &&
                    s.windowHeight > 0;
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--headless") {
            s.headless = true;
        } else if (flag == "--no-audio") {
            s.audio = false;
        } else if (flag == "--autoplay") {
            s.autoplay = true;
        } else if (auto it = valued.find(flag); it != valued.end()) {
            if (i + 1 >= args.size() || !it->second(args[i + 1])) {
                result.error = "the flag " + flag + " needs a " +
                               (flag == "--window" ? "size such as 480x800" : "proper value");
                return result;
            }
            ++i;
        } else {
            result.error = "unknown flag '" + flag + "' (see docs/automation.md)";
            return result;
        }
    }
    if (s.frameRate <= 0) s.frameRate = 30;
    return result;
}

}  // namespace rt
