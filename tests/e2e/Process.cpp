/*
 * Starts a child program with its output sent to files, follows it until it ends or its time runs
 * out, and turns its wait status into an Outcome. The constructor spawns; running, wait and the
 * destructor then go through reap, the one place that calls wait4. Once reap has collected the
 * child, ended_ stays true and no further signal goes to its process id, which the system may give
 * to another program. The output files are read only after that.
 */
#include "e2e/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

std::vector<std::string> changedEnvironment(const Environment& changes) {
    std::vector<std::string> out;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        // An inherited variable that is named in changes is dropped here, whether it is to be set
        // or removed, so it cannot appear twice: with A=0 inherited and A set to 1, only A=1 is
        // left.
        if (!changes.count(text.substr(0, text.find('=')))) out.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (!value.empty()) out.push_back(name + "=" + value);
    return out;
}

// The argv-style array of `strings`, ending in a null pointer.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

Process::Process(const std::vector<std::string>& argv, const Environment& environment,
                 std::string errorsFile, std::string outputFile)
    : errorsFile_(std::move(errorsFile)), outputFile_(std::move(outputFile)) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = changedEnvironment(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputFile_.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile_.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsFile_.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The pointer arrays are temporaries that point into args and env. They last until this call
    // returns, which is long enough because the child has its own copy by then. The error number
    // is the return value, not errno.
    int failed = posix_spawnp(&pid_, args.at(0).c_str(), &actions, nullptr, pointers(args).data(),
                              pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        ended_ = true;
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(failed));
    }
}

Process::~Process() {
    if (running()) {
        sendSignal(SIGKILL);
        reap(true);
    }
}

bool Process::reap(bool block) {
    if (ended_) return true;
    pid_t done;
    do {
        done = wait4(pid_, &status_, block ? 0 : WNOHANG, &usage_);
    } while (done < 0 && errno == EINTR);
    // With WNOHANG, wait4 returns 0 while the child still runs, so ended_ stays false and status_
    // has no meaning yet.
    ended_ = done == pid_;
    return ended_;
}

bool Process::running() {
    return !reap(false);
}

void Process::sendSignal(int signal) {
    if (!ended_) kill(pid_, signal);
}

Outcome Process::wait(std::chrono::milliseconds deadline) {
    Outcome outcome;
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A child killed here is normally reported with exited false, code -1 and signal 9. The
    // blocking reap must follow the kill, because the macros below read the status it fills in.
    if (!ended_) {
        outcome.timedOut = true;
        sendSignal(SIGKILL);
        reap(true);
    }
    outcome.exited = WIFEXITED(status_);
    if (outcome.exited) outcome.code = WEXITSTATUS(status_);
    if (WIFSIGNALED(status_)) outcome.signal = WTERMSIG(status_);
    outcome.peakMemoryKb = usage_.ru_maxrss;
    outcome.errors = readFile(errorsFile_);
    if (!outputFile_.empty()) outcome.output = readFile(outputFile_);
    return outcome;
}

Outcome run(const std::vector<std::string>& argv, const Environment& environment,
            const std::string& errorsFile, std::chrono::milliseconds deadline,
            const std::string& outputFile) {
    return Process(argv, environment, errorsFile, outputFile).wait(deadline);
}

std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty entry in PATH, as between the colons of a::b, stands for the current folder.
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

}  // namespace e2e
