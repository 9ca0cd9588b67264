#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

namespace platform {

// Opens web addresses in the desktop's browser through `xdg-open`, started directly with the
// address as its one argument (no shell ever reads the address). The finished launchers are
// reaped on the next open and when this object goes, so none is left behind as a zombie.
class SystemBrowser {
  public:
    SystemBrowser() = default;
    ~SystemBrowser();
    SystemBrowser(const SystemBrowser&) = delete;
    SystemBrowser& operator=(const SystemBrowser&) = delete;

    // Starts the launcher for `address`, which the caller has already checked; false when it
    // could not be started.
    bool open(const std::string& address);

  private:
    void reapFinished();

    std::vector<pid_t> launchers_;
};

}  // namespace platform
