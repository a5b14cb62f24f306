// libphonenumber comes with the first written number read, not with the
// program: a program of its own, so no other test has loaded it before.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/WrittenNumber.h"

namespace keyloom {
namespace {

bool Loaded(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(library) != std::string::npos;
}

TEST(PhoneNumberModule, IsLoadedWithTheFirstNumberLibphonenumberReads) {
    ASSERT_TRUE(std::ifstream("/proc/self/maps").good());
    EXPECT_FALSE(Loaded("libphonenumber"));
    EXPECT_FALSE(Loaded("libprotobuf"));
    // Too few digits to be any region's number: libphonenumber is not asked.
    EXPECT_EQ(ReadWrittenNumber("228", "US", TTypedDashes::CutsUnlessValid).rest, "228");
    EXPECT_FALSE(Loaded("libphonenumber"));

    const auto number = ReadWrittenNumber("+1 (800) 356-9377", "US", TTypedDashes::CutsUnlessValid);
    EXPECT_EQ(number.fixed, "1-800");
    EXPECT_EQ(number.rest, "3569377");
    EXPECT_TRUE(Loaded("keyloom-phonenumber.so"));
    EXPECT_TRUE(Loaded("libphonenumber"));
    EXPECT_TRUE(IsKnownRegion("GB"));
    EXPECT_FALSE(IsKnownRegion("XX"));
}

}  // namespace
}  // namespace keyloom
