#include "platform/url/SystemBrowser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Puts a stand-in for xdg-open first on the PATH: it writes down how many arguments it got
// and the first one, so no browser is ever started.
class SystemBrowserTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kv-browser-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        const fs::path script = folder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"" +
                                     (folder / "opened.part").string() + "\"\nmv \"" +
                                     (folder / "opened.part").string() + "\" \"" +
                                     (folder / "opened").string() + "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }

    // What the stand-in wrote, once it has run.
    std::string waitForOpened() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!fs::exists(folder / "opened") && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ifstream file(folder / "opened");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path folder;
    std::string savedPath;
};

TEST_F(SystemBrowserTest, HandsTheAddressOverAsOneArgumentAndReapsTheLauncher) {
    const std::string address = "https://example.com/a?x=1&y=$HOME;z='q'#top";
    {
        platform::SystemBrowser browser;
        ASSERT_TRUE(browser.open(address));
        EXPECT_EQ(waitForOpened(), "1\n" + address);
        // Wait for the launcher to end, leaving it to the browser object to reap.
        siginfo_t ended{};
        ASSERT_EQ(waitid(P_ALL, 0, &ended, WEXITED | WNOWAIT), 0);
    }
    // The launcher has ended and been waited for: no child of this process is left.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(SystemBrowserTest, NoLauncherOnThePathMeansNotOpened) {
    setenv("PATH", folder.string().c_str(), 1);
    fs::remove(folder / "xdg-open");
    platform::SystemBrowser browser;
    EXPECT_FALSE(browser.open("https://example.com/"));
}

}  // namespace
