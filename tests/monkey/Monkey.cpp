/*
 * Runs random games in a child process and turns a failure into a short script that replays it.
 * The child, in session, plays gestures from EventMaker, writes each step to a journal and now and
 * then calls probeWayOn to see whether the player can leave the screen. Its results reach the
 * parent only through its exit code and the failure, report and journal files, since its memory is
 * lost when it ends. runMonkey then reads those files, and shrink replays ever shorter step lists,
 * each in a child of its own. The journal must therefore hold every step that a replay needs, in
 * order.
 */
#include "Monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/shell/Kivaro.h"
#include "support/TempFolder.h"

namespace monkey {

namespace {

using Clock = std::chrono::steady_clock;

// The exit code that tells inChild to look for a failure file. Other codes except 0 are taken for
// a crash.
constexpr int kInvariantBroken = 3;
constexpr int kWayOnFrames = 300;         // 10 s at 30 frames a second
constexpr int kProbeTaps = 10;            // named objects tried before the Back key
constexpr long kStuckEvents = 800;        // this long on one screen: is there still a way on?
constexpr unsigned kChildSeconds = 3600;  // a child that runs longer hangs

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Mixes the run's seed with the number of the game, so that the games of one run differ and a
// rerun repeats them. The unsigned products wrap by design, and the last step keeps the result
// below 1000000007.
std::uint64_t gameSeed(std::uint64_t seed, int game) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + std::uint64_t(game) + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    return (z ^ (z >> 27)) % 1000000007ull;
}

// A child's word on how it ended, written where its parent reads it.
void writeFailure(const std::string& file, const Failure& failure, std::size_t probeFrom) {
    // The message comes last because it may have several lines; readFailure takes all that is left
    // as the message.
    std::ofstream out(file);
    out << failure.kind << "\n" << probeFrom << "\n" << failure.message << "\n";
}

std::optional<Failure> readFailure(const std::string& file, std::size_t& probeFrom) {
    std::ifstream in(file);
    Failure failure;
    // No file or an empty one gives nothing, and inChild then reports a crash instead.
    if (!std::getline(in, failure.kind)) return std::nullopt;
    in >> probeFrom;
    // Steps over the line end after the number, which would otherwise begin the message.
    in.ignore();
    std::ostringstream rest;
    rest << in.rdbuf();
    failure.message = rest.str();
    while (!failure.message.empty() && failure.message.back() == '\n')
        failure.message.pop_back();
    return failure;
}

// How a child that did not end normally ended.
Failure crashOf(int status) {
    if (WIFSIGNALED(status))
        return {"crash", "killed by signal " + std::to_string(WTERMSIG(status)) +
                             (WTERMSIG(status) == SIGALRM ? " (it hung)" : "")};
    return {"crash", "ended with code " + std::to_string(WEXITSTATUS(status)) +
                         " (a sanitizer's report is above)"};
}

// Runs `work` in a child process. The child's own failure comes back through a file; a crash
// or a sanitizer's report is a failure of kind "crash".
template <class Work>
std::optional<Failure> inChild(Work work, std::size_t* probeFrom = nullptr) {
    // Made before the fork, so parent and child know the same path.
    testing_support::TempFolder folder;
    const std::string file = folder.file("failure");
    // Text still in the stdio buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Left alone, SIGALRM ends the process, and crashOf reads that signal as a hang.
        alarm(kChildSeconds);
        const int code = work(file);
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors the child has inherited from the parent.
        // It does not flush stdio either, hence the flush just before.
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kInvariantBroken) {
        std::size_t from = 0;
        auto failure = readFailure(file, from);
        if (probeFrom) *probeFrom = from;
        if (failure) return failure;
    }
    return crashOf(status);
}

// Is there a way on from this screen? Once a reveal has ended, taps at the named objects it
// shows (buttons first; one that slides in later is tried when it arrives), then the Back key,
// each followed by up to 10 s of waiting, until the player is somewhere else. The steps go into
// `record`.
std::optional<Failure> probeWayOn(MonkeyGame& game, std::vector<Step>& record, bool& onlyBack) {
    // Screens are compared by identity; the key serves only for the messages.
    const void* from = game.screenIdentity();
    const std::string key = game.screenKey();
    // Leaving the game counts as getting on.
    auto moved = [&] { return game.exited() || game.screenIdentity() != from; };
    // A failure ends the waiting too, so after a wait the failure has to be looked at before
    // moved.
    auto done = [&] { return moved() || game.failure().has_value(); };
    auto perform = [&](const std::string& line) {
        record.push_back(stepOf(line));
        game.run(record.back().command);
    };
    auto waitForMove = [&] {
        // Waits frame by frame, so that it stops as soon as the screen changes.
        for (int i = 0; i < kWayOnFrames && !done(); ++i)
            perform("wait 1");
    };
    auto waitForReveal = [&]() -> std::optional<Failure> {
        for (int i = 0; i < kWayOnFrames && kv::Kivaro::TRANSITION_IS_PLAYING && !done(); ++i)
            perform("wait 1");
        // Running out of frames is a failure only if the reveal still plays on the same screen.
        if (kv::Kivaro::TRANSITION_IS_PLAYING && !done())
            return Failure{"way-on", "a reveal on '" + key + "' lasts more than 10 s"};
        return game.failure();
    };
    if (auto failure = waitForReveal()) return failure;
    // The end of the reveal may itself have led to another screen.
    if (moved()) return std::nullopt;
    from = game.screenIdentity();
    std::set<std::string> tried;
    // Two budgets bound the search: looked counts the frames with nothing new to tap, taps the
    // objects tried. At worst that is 300 idle waits and 10 taps with 300 waits after each, 3300
    // waits in all.
    for (int looked = 0, taps = 0; looked < kWayOnFrames && taps < kProbeTaps && !done();) {
        auto objects = EventMaker::reachable(game.stage());
        // The buttons first; a gate in front is closed first.
        std::stable_sort(objects.begin(), objects.end(), [](auto* a, auto* b) {
            // Rank 0 is the gate's close button, 1 any other name that starts with "btn", 2 the
            // rest. The stable sort keeps the order of the display tree within a rank.
            auto rank = [](const rt::DisplayObject* o) {
                return o->name == "btnGateClose" ? 0 : o->name.rfind("btn", 0) == 0 ? 1 : 2;
            };
            return rank(a) < rank(b);
        });
        // Tried objects are remembered by name, so of several that share a name only one is
        // tapped. The list is built anew each round, as the pointers are good only for the screen
        // as it is now.
        auto next = std::find_if(objects.begin(), objects.end(),
                                 [&](auto* o) { return !tried.contains(o->name); });
        if (next == objects.end()) {
            perform("wait 1");  // nothing new to tap yet: something may still slide in
            ++looked;
            continue;
        }
        tried.insert((*next)->name);
        ++taps;
        perform(EventMaker::tapLine(**next));
        waitForMove();
    }
    if (game.failure()) return game.failure();
    if (moved()) return std::nullopt;
    // Back is not tried on the menu, where it can end the game: that would pass for a way on.
    if (kv::Kivaro::GAME_STATE != "menu") {
        // A tap may have started another reveal; Back is pressed only after it has ended.
        if (auto failure = waitForReveal()) return failure;
        if (moved()) return std::nullopt;
        perform("back");
        waitForMove();
        if (game.failure()) return game.failure();
        if (moved()) {
            onlyBack = true;
            return std::nullopt;
        }
    }
    return Failure{"way-on", "no tap or Back leads on from '" + key + "' within 10 s"};
}

// The steps of the current game on disk, for the parent to read after a crash. The first line
// holds the seed and the gate, such as "12345 1", and each line after it is one step. If the file
// cannot be opened, writing does nothing.
struct Journal {
    std::FILE* file = nullptr;
    void start(const std::string& path, std::uint64_t seed, bool gate) {
        // Opening with "w" empties the file, so it holds one game only, the one a failure belongs
        // to.
        if (file) std::fclose(file);
        file = std::fopen(path.c_str(), "w");
        if (file) std::fprintf(file, "%llu %d\n", static_cast<unsigned long long>(seed), gate);
    }
    void write(const Step& step) {
        if (!file) return;
        std::fputs(step.line.c_str(), file);
        std::fputc('\n', file);
        // Flushed after each step: what is still in the buffer dies with a crashing process.
        std::fflush(file);
    }
    ~Journal() {
        if (file) std::fclose(file);
    }
};

// False means that there is no usable first line, and the outputs are then untouched. A later line
// that is not a command makes stepOf throw.
bool readJournal(const std::string& path, std::uint64_t& seed, bool& gate,
                 std::vector<Step>& steps) {
    std::ifstream in(path);
    unsigned long long s = 0;
    int g = 0;
    if (!(in >> s >> g)) return false;
    seed = s;
    gate = g != 0;
    in.ignore();
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) steps.push_back(stepOf(line));
    return true;
}

// Holds the tallies alone; the parent itself fills in the failure, the script and the seconds. The
// order of the numbers must match readReport.
void writeReport(const std::string& path, const Report& report) {
    std::ofstream out(path);
    out << report.events << " " << report.frames << " " << report.games << " " << report.probes
        << " " << report.probeSteps << "\n";
    for (const auto& [key, count] : report.screens)
        out << "screen " << key << " " << count << "\n";
    for (const auto& key : report.onlyBackLeaves)
        out << "onlyBack " << key << "\n";
}

// Keys are read up to the next white space, so a screen key must not contain any. Without a file
// the report keeps its zeros.
void readReport(const std::string& path, Report& report) {
    std::ifstream in(path);
    in >> report.events >> report.frames >> report.games >> report.probes >> report.probeSteps;
    for (std::string word, key; in >> word >> key;) {
        if (word == "screen") in >> report.screens[key];
        if (word == "onlyBack") report.onlyBackLeaves.insert(key);
    }
}

// The monkey itself, in the child: games one after another until the events are done.
int session(const Config& config, const std::string& journalPath, const std::string& reportPath,
            const std::string& failureFile, std::ostream& progress) {
    Report report;
    std::unique_ptr<MonkeyGame> game;
    std::unique_ptr<EventMaker> maker;
    Journal journal;
    std::vector<Step> steps;  // of the current game
    long eventsInGame = 0;
    long stayed = 0;
    const void* lastScreen = nullptr;
    std::map<std::string, int> probes;
    // Back on the menu can end the game, so just one in eight gestures with a Back is let through
    // there; otherwise most games would be short.
    std::bernoulli_distribution keepBackAtHome(0.125);
    // A generator apart from EventMaker's, so that these draws do not shift the gestures.
    std::mt19937_64 coin(config.seed);
    auto finishWith = [&](const Failure& failure, std::size_t probeFrom) {
        // A game's frames are added when it is replaced, when it fails or when the run ends, so
        // each game is counted once.
        if (game) report.frames += game->frames();
        writeReport(reportPath, report);
        writeFailure(failureFile, failure, probeFrom);
        return kInvariantBroken;
    };
    while (report.events < config.events) {
        // Tested between gestures only, so a game can run a few events past restartEvery.
        if (!game || game->exited() || eventsInGame >= config.restartEvery) {
            if (game) report.frames += game->frames();
            // The old game has to be gone before the next is built: make_unique alone would have
            // both alive for a while, and they share state such as Kivaro::GAME_STATE.
            game.reset();
            const std::uint64_t seed = gameSeed(config.seed, report.games++);
            game = std::make_unique<MonkeyGame>(seed, config.gate);
            maker = std::make_unique<EventMaker>(seed);
            journal.start(journalPath, seed, config.gate);
            steps.clear();
            eventsInGame = 0;
            if (game->failure()) return finishWith(*game->failure(), 0);
        }
        const bool atHome = kv::Kivaro::GAME_STATE == "menu";
        std::vector<Step> gesture = maker->next(game->stage());
        const bool backs = std::any_of(gesture.begin(), gesture.end(),
                                       [](const Step& s) { return s.line == "back"; });
        // A dropped gesture is neither run, counted nor journaled, so a replay needs to know
        // nothing of it.
        if (atHome && backs && !keepBackAtHome(coin)) continue;
        for (const Step& step : gesture) {
            // Written before it runs, so that a step that crashes the game is the last one in the
            // journal.
            journal.write(step);
            steps.push_back(step);
            game->run(step.command);
            ++report.events;
            ++eventsInGame;
            if (game->failure()) return finishWith(*game->failure(), steps.size());
            // The rest of the gesture has no game left to act on.
            if (game->exited()) break;
            const std::string key = game->screenKey();
            ++report.screens[key];
            if (game->screenIdentity() != lastScreen) {
                lastScreen = game->screenIdentity();
                stayed = 0;
            }
            // Kept as it goes, so that a run that crashes still says how far it got.
            if (report.events % 1000 == 0) writeReport(reportPath, report);
            if (report.events % 100000 == 0)
                progress << "  " << report.events << " events, " << report.games << " games\n"
                         << std::flush;
        }
        if (game->exited()) continue;
        // Now and then, and on the first visits of each screen: is there a way on from here?
        const std::string key = game->screenKey();
        // The order matters: stayed goes up, once a gesture, only if this key has had its first
        // two looks. With kStuckEvents at 800, the 801st such gesture on an unchanged screen
        // brings another look.
        if (probes[key] < 2 || ++stayed > kStuckEvents) {
            ++probes[key];
            stayed = 0;
            const std::size_t probeFrom = steps.size();
            std::vector<Step> probe;
            bool onlyBack = false;
            auto failure = probeWayOn(*game, probe, onlyBack);
            // The look has changed the game, so its steps belong to the history as well: without
            // them a later failure would not replay. Journal and steps stay equally long, which
            // lets probeFrom serve as an index into either.
            for (const Step& step : probe)
                journal.write(step);
            steps.insert(steps.end(), probe.begin(), probe.end());
            ++report.probes;
            report.probeSteps += long(probe.size());
            if (onlyBack) report.onlyBackLeaves.insert(key);
            // A way-on failure is cut back to where the look began, as the replay makes a look of
            // its own. With 120 steps and a look of 40, that gives 120; any other failure keeps
            // all 160.
            if (failure)
                return finishWith(*failure, failure->kind == "way-on" ? probeFrom : steps.size());
        }
    }
    if (game) report.frames += game->frames();
    writeReport(reportPath, report);
    return 0;
}

// Replays `steps` in a fresh game; with `probeAfter`, looks for a way on at the end.
std::optional<Failure> replayThenProbe(const std::vector<Step>& steps, std::uint64_t seed,
                                       bool gate, bool probeAfter) {
    return inChild([&](const std::string& file) {
        MonkeyGame game(seed, gate);
        for (const Step& step : steps) {
            // Steps after a failure or after the end of the game are left out, so a candidate may
            // be longer than what is really played.
            if (game.failure() || game.exited()) break;
            game.run(step.command);
        }
        std::optional<Failure> failure = game.failure();
        if (!failure && probeAfter && !game.exited()) {
            std::vector<Step> probe;
            bool onlyBack = false;
            failure = probeWayOn(game, probe, onlyBack);
        }
        if (!failure) return 0;
        // The 0 is a filler: this call of inChild asks for no probeFrom.
        writeFailure(file, *failure, 0);
        return kInvariantBroken;
    });
}

// Runs of waits become one wait of all their frames: the same frames pass, each checked as before,
// and the script is shorter to read and to shrink.
std::vector<Step> joinWaits(const std::vector<Step>& steps) {
    using rt::automation::CommandKind;
    std::vector<Step> joined;
    for (const Step& step : steps) {
        const bool waits = step.command.kind == CommandKind::WaitFrames;
        // Joins only while the sum fits into one wait command: "wait 3" and "wait 5" become "wait
        // 8", while a sum above kMaxWaitFrames starts a new wait.
        if (waits && !joined.empty() && joined.back().command.kind == CommandKind::WaitFrames &&
            joined.back().command.amount + step.command.amount <= rt::automation::kMaxWaitFrames) {
            // Parsed anew, so that the text and the command of the step agree.
            joined.back() = stepOf(
                "wait " + std::to_string(joined.back().command.amount + step.command.amount));
        } else {
            joined.push_back(step);
        }
    }
    return joined;
}

}  // namespace

std::optional<Failure> replay(const std::vector<Step>& steps, std::uint64_t seed, bool gate) {
    return replayThenProbe(steps, seed, gate, false);
}

// Cuts out pieces of the list and keeps each cut after which the failure still shows, with pieces
// of half the list first and single steps last. Only the kind of failure is compared, so the
// message may change on the way. The time is checked between replays, and a replay under way is
// not stopped. If no cut works, the steps come back with their waits joined.
std::vector<Step> shrink(std::vector<Step> steps, const Failure& failure, std::uint64_t seed,
                         bool gate, double seconds) {
    const auto start = Clock::now();
    steps = joinWaits(steps);
    const bool probeAfter = failure.kind == "way-on";
    auto fails = [&](const std::vector<Step>& candidate) {
        auto seen = replayThenProbe(candidate, seed, gate, probeAfter);
        return seen && seen->kind == failure.kind;
    };
    std::size_t chunk = std::max<std::size_t>(1, steps.size() / 2);
    while (since(start) < seconds) {
        bool removed = false;
        // After a cut, i stays: the steps behind the gap have moved up to it and are next. With 10
        // steps and chunks of 4, the last piece is cut at the end of the list and holds 2.
        for (std::size_t i = 0; i < steps.size() && since(start) < seconds;) {
            std::vector<Step> candidate(steps.begin(), steps.begin() + long(i));
            candidate.insert(candidate.end(),
                             steps.begin() + long(std::min(i + chunk, steps.size())), steps.end());
            if (candidate.size() < steps.size() && fails(candidate)) {
                steps = std::move(candidate);
                removed = true;
            } else {
                i += chunk;
            }
        }
        // Chunks halve after each pass, so 8 steps are tried in pieces of 4, 2 and 1. Passes with
        // single steps repeat as long as one removes something, since a step may become needless
        // once another has gone.
        if (chunk == 1 && !removed) break;
        if (!removed || chunk > 1) chunk = std::max<std::size_t>(1, chunk / 2);
    }
    return steps;
}

// The explanation goes into # lines, so the text can be saved and replayed as it is. The seed is
// the game's own, not the one the run was started with.
std::string scriptText(const std::vector<Step>& steps, std::uint64_t seed, bool gate,
                       const Failure& failure) {
    std::ostringstream out;
    out << "# The monkey found (" << failure.kind << "): " << failure.message << "\n"
        << "# Replay it" << (gate ? " in a store build (cmake --preset store)" : "") << ":\n"
        << "#   kivaro --headless --seed " << seed << " --script THIS_FILE --dump state.json\n";
    if (failure.kind == "way-on")
        out << "# After the last line, no tap at a named object and no Back key leads on within "
               "10 s.\n";
    for (const Step& step : steps)
        out << step.line << "\n";
    return out.str();
}

Report runMonkey(const Config& config, std::ostream& progress) {
    const auto start = Clock::now();
    Report report;
    testing_support::TempFolder folder;
    const std::string journalPath = folder.file("journal");
    const std::string reportPath = folder.file("report");
    std::size_t probeFrom = 0;
    report.failure = inChild(
        [&](const std::string& failureFile) {
            return session(config, journalPath, reportPath, failureFile, progress);
        },
        &probeFrom);
    // Worth reading after a crash too: session saves the tallies every 1000 events, so they lag by
    // less than that.
    readReport(reportPath, report);
    if (report.failure) {
        std::uint64_t seed = 0;
        bool gate = false;
        std::vector<Step> steps;
        if (readJournal(journalPath, seed, gate, steps)) {
            // The journal also holds the steps of the failed look; they are dropped here, because
            // shrink looks again after each replay.
            if (report.failure->kind == "way-on" && probeFrom <= steps.size())
                steps.resize(probeFrom);
            progress << "  failure (" << report.failure->kind << "): " << report.failure->message
                     << "\n  shrinking " << steps.size() << " steps...\n"
                     << std::flush;
            steps = shrink(std::move(steps), *report.failure, seed, gate, config.shrinkSeconds);
            report.failingScript = scriptText(steps, seed, gate, *report.failure);
            if (!config.failureFile.empty())
                std::ofstream(config.failureFile) << report.failingScript;
        }
    }
    report.seconds = since(start);
    return report;
}

// Prints the tallies in any case, and the failure with its script only if there is one. The script
// can be empty when the journal could not be read.
void printReport(const Report& report, const Config& config, std::ostream& out) {
    out << "monkey: seed " << config.seed << (config.gate ? ", gate on" : "") << ", "
        << report.events << " events (and " << report.probes << " looks for a way on, "
        << report.probeSteps << " steps), " << report.frames << " frames, " << report.games
        << " games, " << report.screens.size() << " screens reached, "
        << (report.failure ? "1 failure" : "no failure") << ", " << report.seconds << " s\n";
    out << "  screens (events spent there):";
    for (const auto& [key, count] : report.screens)
        out << " " << key << " " << count;
    out << "\n";
    for (const auto& key : report.onlyBackLeaves)
        out << "  only the Back key leaves '" << key << "' (no tap did within 10 s)\n";
    if (report.failure) {
        out << "  FAILURE (" << report.failure->kind << "): " << report.failure->message << "\n";
        if (!report.failingScript.empty())
            out << "  shortest script"
                << (config.failureFile.empty() ? "" : " (also in " + config.failureFile + ")")
                << ":\n"
                << report.failingScript;
    }
}

}  // namespace monkey
