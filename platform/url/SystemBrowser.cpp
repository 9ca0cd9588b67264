/*
 * Starts one launcher process for each address and keeps its process id until a later check finds
 * it finished.
 */
#include "platform/url/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

SystemBrowser::~SystemBrowser() {
    reapFinished();
}

bool SystemBrowser::open(const std::string& address) {
    reapFinished();
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Success means that the launcher started, not that a page opened.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    launchers_.push_back(pid);
    return true;
}

void SystemBrowser::reapFinished() {
    std::erase_if(launchers_, [](pid_t pid) {
        int status = 0;
        const pid_t result = waitpid(pid, &status, WNOHANG);
        // A launcher still running gives 0 and stays listed; an error drops it, as there is
        // nothing to wait for.
        return result == pid || result < 0;
    });
}

}  // namespace platform
