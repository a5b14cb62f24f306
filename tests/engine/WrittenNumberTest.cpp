/*
 * Tests ReadWrittenNumber, which splits typed phone text, for a given region, into a fixed part
 * and a rest. The fixed part holds the country and area codes in digits, joined by a dash, and the
 * rest is what may be spelled. The cases cover where dashes count as cuts under each TTypedDashes
 * mode, letters read as keypad digits, web-page dashes and spaces, and full-width characters. They
 * also check that text with too many digits and text that is no number are refused with different
 * errors, and that DefaultRegion takes the region from locale environment variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/WrittenNumber.h"

namespace keyloom {
namespace {

struct WrittenCase {
    // Expected fixed part, with its codes joined by a dash as in "1-800".
    const char* text;  // tidied, as the command passes it
    const char* fixed;
    const char* rest;
    // Default mode: dashes count as cuts only when the text is not a valid number of the region.
    TTypedDashes dashes = TTypedDashes::CutsUnlessValid;
    bool spellAreaCode = false;
};

void PrintTo(const WrittenCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ReadingNumbers : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(ReadingNumbers, KeepsTheCountryAndAreaCodesInDigits) {
    const auto& c = GetParam();
    const auto number = ReadWrittenNumber(c.text, "US", c.dashes, c.spellAreaCode);
    EXPECT_EQ(number.fixed, c.fixed) << c.text;
    EXPECT_EQ(number.rest, c.rest) << c.text;
    std::string fixedDigits = c.fixed;
    std::erase(fixedDigits, '-');
    // fixedDigits counts only the digits of the fixed part, so "1-800" gives 4.
    EXPECT_EQ(number.fixedDigits, fixedDigits.size()) << c.text;
}

constexpr auto kCuts = TTypedDashes::Cuts;
constexpr auto kIgnored = TTypedDashes::Ignored;

// Letters in the rest become keypad digits, so FLOWERS gives 3569377. With spellAreaCode set, the
// area code moves into the rest, followed by a cut, while a country code 1 stays fixed. A letter
// typed in the area code, as in (ACT), also moves it into the rest as 228.
INSTANTIATE_TEST_SUITE_P(
    WrittenNumber, ReadingNumbers,
    ::testing::Values(WrittenCase{"+1 (800) 356-9377", "1-800", "3569377"},
                      WrittenCase{"1 800 356 9377", "1-800", "3569377"},
                      WrittenCase{"1.800.356.9377", "1-800", "3569377"},
                      WrittenCase{"18004685865", "1-800", "4685865"},
                      WrittenCase{"(800) FLOWERS", "800", "3569377"},
                      WrittenCase{"800 FLOWERS", "800", "3569377"},
                      WrittenCase{"+44 20 7946 0958", "44-20", "79460958"},
                      // A valid number's dashes are formatting, wherever they stand.
                      WrittenCase{"1-800-356-9377", "1-800", "3569377"},
                      WrittenCase{"1-800-3569377", "1-800", "3569377"},
                      WrittenCase{"1-8-00-35-69-377", "1-800", "3569377"},
                      WrittenCase{"800-FLOWERS", "800", "3569377"},
                      WrittenCase{"1-800-FLOWERS", "1-800", "3569377"},
                      WrittenCase{"888-237-8289", "888", "2378289"},
                      // ...unless they are asked to be cuts; the codes stay whole.
                      WrittenCase{"1-800-356-9377", "1-800", "356-9377", kCuts},
                      WrittenCase{"1-8-00-356-9377", "1-800", "356-9377", kCuts},
                      WrittenCase{"1-800-356-9377", "1-800", "3569377", kIgnored},
                      // The dashes and spaces of web pages, full-width digits.
                      WrittenCase{"1\u2013800\u2013356\u20139377", "1-800", "3569377"},
                      WrittenCase{"1\u2212800\u2212356\u22129377", "1-800", "3569377"},
                      WrittenCase{"+1\u00a0800\u2009356\u202f9377", "1-800", "3569377"},
                      WrittenCase{"\uff11\uff18\uff10\uff10\uff13\uff15\uff16\uff19\uff13\uff17"
                                  "\uff17",
                                  "1-800", "3569377"},
                      WrittenCase{"1-800-\uff26\uff2c\uff4f\uff57\uff45\uff52\uff53", "1-800",
                                  "3569377"},
                      // A local number in its usual layout: the dash is formatting.
                      WrittenCase{"356-9377", "", "3569377"},
                      WrittenCase{"555 2665", "", "5552665"},
                      WrittenCase{"356-9377", "", "356-9377", kCuts},
                      // An area code spelled on purpose, or by a typed letter.
                      WrittenCase{"212-555-2665", "", "212-5552665", kIgnored, true},
                      WrittenCase{"1-212-555-2665", "1", "212-5552665", kIgnored, true},
                      WrittenCase{"(ACT) 356-9377", "", "228-3569377"},
                      WrittenCase{"1-800-3569377", "1-800", "3569377", kIgnored, false},
                      // Not a number of the region: typed dashes are cuts.
                      WrittenCase{"2255", "", "2255"}, WrittenCase{"22-55", "", "22-55"},
                      WrittenCase{"1-2-3456-78901-23", "", "1-2-3456-78901-23"},
                      WrittenCase{"22-55", "", "2255", kIgnored}, WrittenCase{"", "", ""}));

// With region GB the dialled national prefix 0 is kept in the fixed part.
TEST(WrittenNumber, TheRegionDecidesANationalNumber) {
    // 020 7946 0958 is a London number, not one of the United States; its
    // national prefix is dialled, so it stays.
    const auto london = ReadWrittenNumber("020 7946 0958", "GB", TTypedDashes::CutsUnlessValid);
    EXPECT_EQ(london.fixed, "020");
    EXPECT_EQ(london.rest, "79460958");
}

// Each input holds more than 40 digits or is very long text, like 25000 spaces before one digit.
// It must fail with TooLongMessage as a plain Exception, not as WrongNumberError. Exactly 40
// digits are still read.
TEST(WrittenNumber, TooManyDigitsAreRefusedBeforeReading) {
    for (const std::string& text :
         {std::string(41, '2'), std::string(30000, '2'), "1-" + std::string(20000, '8'),
          std::string(25000, ' ') + "2", "+1 (800) " + std::string(40, '2')}) {
        try {
            ReadWrittenNumber(text, "US", TTypedDashes::CutsUnlessValid);
            ADD_FAILURE() << text.substr(0, 20) << ": not refused";
        } catch (const WrongNumberError&) {
            ADD_FAILURE() << text.substr(0, 20) << ": refused as no number";
        } catch (const Exception& e) {
            EXPECT_EQ(e.what(), TooLongMessage());
        }
    }
    EXPECT_NO_THROW(ReadWrittenNumber(std::string(40, '2'), "US", TTypedDashes::Cuts));
}

// Letters alone, stray symbols, a lone plus, empty brackets or a middle dot between groups all
// raise WrongNumberError.
TEST(WrittenNumber, TextThatIsNoNumberIsRefused) {
    for (const char* text :
         {"HELLO, WORLD", "(555)12!", "+", "12 # 34", "ABC DEF", "()", "1\u2013800\u00b7356"}) {
        EXPECT_THROW(ReadWrittenNumber(text, "US", TTypedDashes::CutsUnlessValid), WrongNumberError)
            << text;
    }
}

// LC_ALL and LC_TELEPHONE are unset each time so only LANG decides. Its country part is used, and
// C, an empty value or the unknown XX fall back to US.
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
    // LANG is left empty by the last case, so LC_TELEPHONE alone gives FR here.
    EXPECT_EQ(DefaultRegion(), "FR");
    ::unsetenv("LC_TELEPHONE");
}

}  // namespace
}  // namespace keyloom
