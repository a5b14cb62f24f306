#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/WrittenNumber.h"

namespace keyloom {
namespace {

struct WrittenCase {
    const char* text;  // tidied, as the command passes it
    const char* fixed;
    const char* rest;
};

class ReadingNumbers : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(ReadingNumbers, KeepsTheCountryAndAreaCodesInDigits) {
    const auto& c = GetParam();
    const auto number = ReadWrittenNumber(c.text, "US", true);
    EXPECT_EQ(number.fixed, c.fixed) << c.text;
    EXPECT_EQ(number.rest, c.rest) << c.text;
}

INSTANTIATE_TEST_SUITE_P(WrittenNumber, ReadingNumbers,
                         ::testing::Values(WrittenCase{"+1 (800) 356-9377", "1-800", "3569377"},
                                           WrittenCase{"1 800 356 9377", "1-800", "3569377"},
                                           WrittenCase{"1.800.356.9377", "1-800", "3569377"},
                                           WrittenCase{"18004685865", "1-800", "4685865"},
                                           WrittenCase{"(800) FLOWERS", "800", "3569377"},
                                           WrittenCase{"800 FLOWERS", "800", "3569377"},
                                           WrittenCase{"+44 20 7946 0958", "44-20", "79460958"},
                                           // Typed dashes are the user's own cuts.
                                           WrittenCase{"1-800-3569377", "", "1-800-3569377"},
                                           WrittenCase{"800-FLOWERS", "", "800-3569377"},
                                           // Too short to be a whole number: every digit is free.
                                           WrittenCase{"2255", "", "2255"},
                                           WrittenCase{"555 2665", "", "5552665"},
                                           WrittenCase{"", "", ""}));

TEST(WrittenNumber, IgnoredDashesAreFormatting) {
    const auto number = ReadWrittenNumber("1-800-356-9377", "US", false);
    EXPECT_EQ(number.fixed, "1-800");
    EXPECT_EQ(number.rest, "3569377");
}

TEST(WrittenNumber, TheRegionDecidesANationalNumber) {
    // 020 7946 0958 is a London number, not one of the United States.
    const auto london = ReadWrittenNumber("020 7946 0958", "GB", true);
    EXPECT_EQ(london.fixed, "20");
    EXPECT_EQ(london.rest, "79460958");
}

TEST(WrittenNumber, TextThatIsNoNumberIsRefused) {
    for (const char* text : {"HELLO, WORLD", "(555)12!", "+", "12 # 34", "ABC DEF", "()"}) {
        EXPECT_THROW(ReadWrittenNumber(text, "US", true), WrongNumberError) << text;
    }
}

TEST(WrittenNumber, DefaultRegionComesFromTheLocale) {
    struct Case {
        const char* lang;
        const char* region;
    };
    for (const auto& c : {Case{"en_GB.UTF-8", "GB"}, Case{"de_DE", "DE"}, Case{"C", "US"},
                          Case{"en_XX.UTF-8", "US"}, Case{"", "US"}}) {
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_TELEPHONE");
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(DefaultRegion(), c.region) << c.lang;
    }
    ::setenv("LC_TELEPHONE", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DefaultRegion(), "FR");
    ::unsetenv("LC_TELEPHONE");
}

}  // namespace
}  // namespace keyloom
