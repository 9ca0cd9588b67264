/*
 * Checks platform::isWebAddress against two tables, one of addresses it must accept and one of
 * strings it must refuse. Each failed row prints its address and the loop goes on, so one run
 * shows every row that fails.
 */
#include "platform/url/WebAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddress, OpensOnlyHttpAndHttpsAddressesWithAHost) {
    // Capitals in the scheme or host, a port, a user part, a bracketed IPv6 host and a fragment
    // must not get an address refused.
    for (const char* address : {
             "http://example.com",
             "https://example.com/",
             "HTTPS://Example.COM/games/baby-nelo-games.html",
             "https://play.google.com/store/apps/developer?id=Some+Studio&hl=en",
             "https://www.amazon.com/s/ref=bl_sr_mobile-apps?_encoding=UTF8&node=2350149011",
             "https://apps.apple.com/us/developer/some-studio/id123456?mt=8",
             "http://example.com:8080/a%20b#top",
             "http://user@example.com/",
             "http://[2001:db8::1]/",
         }) {
        EXPECT_TRUE(platform::isWebAddress(address)) << address;
    }
}

TEST(WebAddress, RefusesEverythingElse) {
    // Many rows spoil an otherwise good address in one spot. "%4" and "%zz" fail because an escape
    // needs two hex digits, and 123456 is above 65535, the highest port.
    for (const char* address : {
             "",
             "file:///etc/passwd",
             "javascript:alert(1)",
             "mailto:someone@example.com",
             "ftp://example.com/",
             "example.com",
             "/games/page.html",
             "//example.com/",
             "http:example.com",
             "http://",
             "https:///path",
             "http://:80/",
             "http://exa mple.com/",
             "https://example.com/a b",
             "https://example.com/\n",
             "https://example.com/\r\nX: y",
             "https://example.com/\t",
             "https://example.com/\x7f",
             "https://example.com/\"quoted\"",
             "https://example.com/<script>",
             "https://example.com/%zz",
             "https://example.com/%4",
             "https://example.com:port/",
             "https://example.com:123456/",
             "https://-example.com/",
             "https://ex\xc3\xa4mple.com/",
             "https://example.com/`id`",
         }) {
        EXPECT_FALSE(platform::isWebAddress(address)) << address;
    }
}

}  // namespace
