// libphonenumber comes with the first written number read, not with the
// program: a program of its own, so no other test has loaded it before.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/PhoneNumberReader.h"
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
    // What the tool asks before it starts loading libphonenumber ahead.
    const std::string enDash = "\xE2\x80\x93";
    const std::string noBreakSpace = "\xC2\xA0";
    const struct {
        std::string text;
        bool asks;
    } cases[] = {
        {"228", false},        {"2-2-8", false}, {"22-8", false},  {"1" + enDash + "2", false},
        {"#12345", false},     {"", false},      {"2255", true},   {"(22)", true},
        {"1800FLOWERS", true}, {"22 8", true},   {"+1 800", true}, {"2" + noBreakSpace + "2", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadsWithLibphonenumber(c.text), c.asks) << c.text;
    }
    EXPECT_FALSE(Loaded("libphonenumber"));
    EXPECT_FALSE(ReadsWithLibphonenumber(std::string(41, '2')));  // refused as too long

    const auto number = ReadWrittenNumber("+1 (800) 356-9377", "US", TTypedDashes::CutsUnlessValid);
    EXPECT_EQ(number.fixed, "1-800");
    EXPECT_EQ(number.rest, "3569377");
    EXPECT_TRUE(Loaded("keyloom-phonenumber.so"));
    EXPECT_TRUE(Loaded("libphonenumber"));
    EXPECT_TRUE(IsKnownRegion("GB"));
    EXPECT_FALSE(IsKnownRegion("XX"));
}

// In a process of its own (as ctest runs each test), a load begun ahead is
// what the first question waits for.
TEST(PhoneNumberModule, ALoadBegunAheadAnswersTheFirstQuestion) {
    ASSERT_TRUE(StartLoadingPhoneNumbers());
    EXPECT_TRUE(StartLoadingPhoneNumbers());
    const auto number = ReadWrittenNumber("1-800-356-9377", "US", TTypedDashes::CutsUnlessValid);
    EXPECT_EQ(number.fixed, "1-800");
    EXPECT_EQ(number.rest, "3569377");
    EXPECT_TRUE(IsKnownRegion("GB"));
    EXPECT_TRUE(Loaded("libphonenumber"));
}

}  // namespace
}  // namespace keyloom
