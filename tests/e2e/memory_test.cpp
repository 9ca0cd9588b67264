// The game's memory over many visits to a level, run headless as a long test session would.
#include <gtest/gtest.h>

#include "e2e/Game.h"

namespace e2e {
namespace {

// Board, the farm, Back, as often as asked.
std::string farmVisits(int visits) {
    std::string script = "wait 100\ntap btnPlay\nwait 60\n";
    for (int i = 0; i < visits; ++i)
        script += "tap farmer\nwait 90\nback\nwait 90\n";
    return script;
}

long peakMemoryKbAfter(int visits) {
    TempFolder folder;
    std::string script = folder.write("visits.txt", farmVisits(visits));
    Outcome outcome = runHeadless(folder, {"--script", script});
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    return outcome.peakMemoryKb;
}

// A level's atlas pages and their textures go when the level does, though headless runs draw
// only into bitmaps: eight visits need no more memory than two (each visit once took 95 MB).
// The software GL's and the allocator's own arenas move the peak by up to some 25 MB from run
// to run, so the bound allows that and still catches a level that stays: 6 x 95 MB.
TEST(Memory, StaysFlatOverManyVisitsToALevel) {
    long two = peakMemoryKbAfter(2);
    long eight = peakMemoryKbAfter(8);
    ASSERT_GT(two, 0);
    EXPECT_LT(eight - two, 64 * 1024)
        << "peak " << two / 1024 << " MB after 2 visits, " << eight / 1024 << " MB after 8";
}

}  // namespace
}  // namespace e2e
