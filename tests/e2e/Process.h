#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace e2e {

// How a program ended, and what it wrote on standard error.
struct Outcome {
    bool exited = false;    // it returned from main or called exit
    int code = -1;          // its exit code, when it exited
    int signal = 0;         // the signal that ended it, when one did
    bool timedOut = false;  // it was still running at the deadline and was killed
    long peakMemoryKb = 0;  // the most memory it ever held (its peak resident set)
    std::string errors;     // standard error
    std::string output;     // standard output, when it was kept
};

// Changes to the environment a program starts with: each entry sets a variable, and an entry
// with an empty value removes it.
using Environment = std::map<std::string, std::string>;

// A program started on its own, its standard error kept in a file, and its standard output
// too when an output file is given (thrown away otherwise). A program still running when this
// goes is killed.
class Process {
  public:
    // Starts argv[0], looked for on the PATH when it has no slash. Throws when it cannot start.
    Process(const std::vector<std::string>& argv, const Environment& environment,
            std::string errorsFile, std::string outputFile = "");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running();
    void sendSignal(int signal);

    // Waits until it ends, and kills it if it is still running at the deadline.
    Outcome wait(std::chrono::milliseconds deadline);

  private:
    bool reap(bool block);

    pid_t pid_ = -1;
    int status_ = 0;
    rusage usage_{};
    bool ended_ = false;
    std::string errorsFile_;
    std::string outputFile_;
};

// Runs a program to its end.
Outcome run(const std::vector<std::string>& argv, const Environment& environment,
            const std::string& errorsFile, std::chrono::milliseconds deadline,
            const std::string& outputFile = "");

// The full path of a program on the PATH, or an empty string.
std::string findOnPath(const std::string& name);

}  // namespace e2e
