/*
 * Turns script text into a list of commands, or into the first error. Each line loses its comment,
 * is split at white space and goes to a LineParser, which picks a method by the first word; that
 * method checks the word count and fills the Command. The parser's methods share the word list and
 * the error text, and report failure by returning false. Since one bad line discards everything
 * read so far, a caller gets either the whole script or no commands.
 */
#include "runtime/automation/Script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace rt::automation {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

template <class T>
bool parseNumber(const std::string& text, T& out) {
    // Both branches compare where reading stopped with `end`, so a number followed by other text,
    // such as "12px", is refused.
    const char* end = text.data() + text.size();
    if constexpr (std::is_floating_point_v<T>) {
        // Decimal only, as from_chars reads it; strtod because not every standard library has
        // from_chars for floating point (the browser build's has not). The game runs in the
        // "C" locale, so the point is always '.'.
        if (text.empty() || text.find_first_of("xX+ ") != std::string::npos) return false;
        char* stop = nullptr;
        const double value = std::strtod(text.c_str(), &stop);
        // A point must be a real place on the stage: no "nan" or "inf".
        if (stop != end || !std::isfinite(value)) return false;
        out = static_cast<T>(value);
        return true;
    } else {
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        // A value too large for the type sets `ec`, so it is refused rather than wrapped.
        return ec == std::errc() && ptr == end;
    }
}

struct LineParser {
    int line;
    std::vector<std::string> w;
    std::string error;

    bool fail(const std::string& expected) {
        error = "line " + std::to_string(line) + ": " + expected;
        return false;
    }

    bool target(Target& t) {
        // "press 120 300 finger 2": a finger other than the first.
        if (w.size() >= 4 && w[w.size() - 2] == "finger") {
            if (!parseNumber(w.back(), t.finger) || t.finger < 0 || t.finger > 9)
                return fail("expected a finger from 0 to 9 after 'finger'");
            // With the suffix gone, the checks below see the same two or three words as for a line
            // without a finger: "press btnPlay finger 2" becomes "press btnPlay".
            w.resize(w.size() - 2);
        }
        float number = 0;
        // A single word is a name only if it does not read as a number. "tap 120" therefore falls
        // through to the error, as a point with its second coordinate missing, instead of
        // searching for an object called "120".
        if (w.size() == 2 && !parseNumber(w[1], number)) {
            t.byName = true;
            t.path = w[1];
            return true;
        }
        if (w.size() == 3 && parseNumber(w[1], t.x) && parseNumber(w[2], t.y)) return true;
        return fail("expected '" + w[0] + " X Y' with two numbers, or '" + w[0] +
                    " NAME' with one object name or path");
    }

    bool wait(Command& c) {
        // The unit may be left out, and then the number means frames.
        if (w.size() == 2 || (w.size() == 3 && w[2] == "frames")) {
            c.kind = CommandKind::WaitFrames;
        } else if (w.size() == 3 && w[2] == "ms") {
            c.kind = CommandKind::WaitMs;
        } else {
            return fail("expected 'wait N', 'wait N frames' or 'wait N ms'");
        }
        if (!parseNumber(w[1], c.amount) || c.amount < 0)
            return fail("expected a whole number of frames or milliseconds after 'wait'");
        // The limit depends on the unit: 10 * 60 * 60 * 30 = 1,080,000 frames, or 36,000,000
        // milliseconds. The message names both.
        const bool inFrames = c.kind == CommandKind::WaitFrames;
        if (c.amount > (inFrames ? kMaxWaitFrames : kMaxWaitMs))
            return fail("a wait lasts at most " + std::to_string(kMaxWaitFrames) + " frames or " +
                        std::to_string(kMaxWaitMs) + " ms (ten hours at 30 frames a second)");
        return true;
    }

    bool file(Command& c) {
        if (w.size() != 2) return fail("expected '" + w[0] + " FILE'");
        c.file = w[1];
        return true;
    }

    bool step(Command& c) {
        if (w.size() != 2) return fail("expected 'step NAME' with one word");
        c.kind = CommandKind::Step;
        c.name = w[1];
        return true;
    }

    bool expect(Command& c) {
        // The dot separates the registered state's name from its field. As the line must have
        // exactly three words, the expected value cannot contain spaces.
        if (w.size() != 3 || w[1].find('.') == std::string::npos)
            return fail("expected 'expect STATE.FIELD VALUE', as 'expect Kivaro.screen output'");
        c.kind = CommandKind::Expect;
        c.name = w[1];
        c.value = w[2];
        return true;
    }

    bool bare(Command& c, CommandKind kind) {
        if (w.size() != 1) return fail("expected nothing after '" + w[0] + "'");
        c.kind = kind;
        return true;
    }

    bool parse(Command& c) {
        c.line = line;
        // Needs at least one word; parseScript skips blank lines before it calls this.
        const std::string& verb = w[0];
        // The comma sets the kind first and then returns the result of target(). A command left
        // half filled by a failure is never added to the list.
        if (verb == "press") return c.kind = CommandKind::Press, target(c.target);
        if (verb == "move") return c.kind = CommandKind::Move, target(c.target);
        if (verb == "release") return c.kind = CommandKind::Release, target(c.target);
        if (verb == "tap") return c.kind = CommandKind::Tap, target(c.target);
        if (verb == "back") return bare(c, CommandKind::Back);
        if (verb == "deactivate") return bare(c, CommandKind::Deactivate);
        if (verb == "activate") return bare(c, CommandKind::Activate);
        if (verb == "wait") return wait(c);
        if (verb == "screenshot") return c.kind = CommandKind::Screenshot, file(c);
        if (verb == "dump") return c.kind = CommandKind::Dump, file(c);
        if (verb == "step") return step(c);
        if (verb == "expect") return expect(c);
        return fail(
            "expected a command (press, move, release, tap, back, deactivate, activate, "
            "wait, screenshot, dump, step, expect), not '" +
            verb + "'");
    }
};

}  // namespace

std::variant<std::vector<Command>, ParseError> parseScript(const std::string& text) {
    std::vector<Command> commands;
    // Some editors start a UTF-8 file with a byte-order mark; it is no part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                           : text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so that errors give the line's place
        // in the script text.
        ++number;
        // The cut comes before the split into words, so a name, file or value cannot contain '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        LineParser parser{number, words(line), {}};
        if (parser.w.empty()) continue;
        Command command{};
        if (!parser.parse(command)) return ParseError{number, parser.error};
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace rt::automation
