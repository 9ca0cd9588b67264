/*
 * Checks the headless platform services: which web addresses they log, which photos they keep, and
 * how the clock, keep-awake flag and exit request read back. Each test builds its own instance, so
 * nothing carries over.
 */
#include "platform/headless/HeadlessServices.h"

#include <gtest/gtest.h>

namespace {

using platform::HeadlessServices;

TEST(HeadlessServices, LogsTheAddressesItOpensAndOnlyThose) {
    HeadlessServices services;
    EXPECT_TRUE(services.openUrl("https://example.com/more", false));
    EXPECT_FALSE(services.openUrl("javascript:alert(1)", false));
    // A good scheme is not enough: this address is refused for its space.
    EXPECT_FALSE(services.openUrl("https://example.com/a b", true));
    EXPECT_TRUE(services.openUrl("http://example.com/author", true));
    services.setUrlsRefused(true);
    EXPECT_FALSE(services.openUrl("https://example.com/refused", false));

    ASSERT_EQ(services.openedUrls().size(), 2u);
    EXPECT_EQ(services.openedUrls()[0].url, "https://example.com/more");
    EXPECT_FALSE(services.openedUrls()[0].newWindow);
    EXPECT_EQ(services.openedUrls()[1].url, "http://example.com/author");
    EXPECT_TRUE(services.openedUrls()[1].newWindow);
}

TEST(HeadlessServices, GalleryTakesWholePhotosUntilItIsMadeToRefuse) {
    HeadlessServices services;
    EXPECT_TRUE(services.galleryAvailable());
    // At four bytes a pixel, 2 x 1 needs 8 bytes and has them; 2 x 2 needs 16.
    services.addToGallery(2, 1, std::vector<std::uint8_t>(8, 255));
    services.addToGallery(2, 2, std::vector<std::uint8_t>(8, 255));  // pixels missing
    services.setGalleryRefuses(true);
    EXPECT_FALSE(services.galleryAvailable());
    // This photo is whole, so only the refusal can keep it out.
    services.addToGallery(2, 1, std::vector<std::uint8_t>(8, 255));

    ASSERT_EQ(services.galleryPhotos().size(), 1u);
    EXPECT_EQ(services.galleryPhotos()[0].width, 2);
}

TEST(HeadlessServices, ClockKeepAwakeAndExitAreWhatTheGameAndHostSet) {
    HeadlessServices services;
    EXPECT_EQ(services.nowMs(), 0);
    // The halves must add up: cutting each step to whole milliseconds would give 49, not 50.
    services.advanceMs(33.5);
    services.advanceMs(16.5);
    EXPECT_EQ(services.nowMs(), 50);
    services.setKeepAwake(true);
    EXPECT_TRUE(services.keepAwake());
    EXPECT_FALSE(services.exitRequested());
    services.exit(3);
    EXPECT_EQ(services.exitRequested(), 3);
}

}  // namespace
