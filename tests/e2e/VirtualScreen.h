#pragma once

#include <memory>
#include <string>

#include "e2e/Process.h"
#include "support/TempFolder.h"

namespace e2e {

using testing_support::TempFolder;

// A virtual X server (Xvfb) of one screen, on a free display number that the server picks
// itself, so that runs side by side never meet.
class VirtualScreen {
  public:
    // Starts the server and waits until it takes connections. Throws when it cannot.
    VirtualScreen(int width, int height, const TempFolder& folder);
    ~VirtualScreen();

    // The display name for DISPLAY, such as ":3".
    const std::string& display() const { return display_; }

  private:
    std::unique_ptr<Process> server_;
    std::string display_;
};

}  // namespace e2e
