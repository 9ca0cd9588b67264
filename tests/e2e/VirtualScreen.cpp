#include "e2e/VirtualScreen.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace e2e {

namespace {

// Reads the display number that the server writes once it is ready, or nothing at the deadline.
std::string readDisplayNumber(int fd, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    std::string number;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return "";
        char c = 0;
        if (read(fd, &c, 1) != 1) return "";
        if (c == '\n') return number;
        number += c;
    }
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height, const TempFolder& folder) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the X server");
    fcntl(ends[1], F_SETFD, 0);  // the server inherits the end it writes to
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        server_ = std::make_unique<Process>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                     size, "-nolisten", "tcp"},
            Environment{}, folder.file("xvfb.txt"));
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    close(ends[1]);
    std::string number = readDisplayNumber(ends[0], std::chrono::seconds(60));
    close(ends[0]);
    if (number.empty()) {
        Outcome outcome = server_->wait(std::chrono::seconds(5));
        throw std::runtime_error("the X server did not start: " + outcome.errors);
    }
    display_ = ":" + number;
}

VirtualScreen::~VirtualScreen() {
    // Asked to end, the server removes its lock file and socket.
    server_->sendSignal(SIGTERM);
    server_->wait(std::chrono::seconds(10));
}

}  // namespace e2e
