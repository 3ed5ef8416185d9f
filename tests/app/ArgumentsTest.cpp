/*
 * Checks how the server address and the window size are parsed from text, with inputs that must
 * give a value and inputs that must give none.
 */
#include "app/game/Arguments.h"

#include <gtest/gtest.h>

namespace ironhold {
namespace {

TEST(Arguments, AServerAddressIsAHostWithOrWithoutAPort) {
    // Leaving out the port gives the same result as a ServerAddress built from a host alone.
    EXPECT_EQ(ParseServerAddress("raids.example"), (ServerAddress{"raids.example"}));
    EXPECT_EQ(ParseServerAddress("10.0.0.1:65533"), (ServerAddress{"10.0.0.1", 65533}));
    // The east's port would not fit.
    for (const char* text : {"", ":80", "host:", "host:0", "host:65534", "host:65536", "host:80:80"})
        EXPECT_FALSE(ParseServerAddress(text)) << text;
}

TEST(Arguments, AWindowSizeIsTwoSaneNumbers) {
    EXPECT_EQ(ParseWindowSize("1024x768"), Pixels(1024, 768));
    // The last text holds a number beyond 32 bits, so overflow has to be refused, not wrapped.
    for (const char* text : {"", "1024", "x768", "1024x", "0x0", "-800x600", "800x600x2", "99999999999x600"})
        EXPECT_FALSE(ParseWindowSize(text)) << text;
}

} // namespace
} // namespace ironhold
