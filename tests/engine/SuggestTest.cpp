#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "ExampleDictionary.h"
#include "engine/Keypad.h"
#include "engine/Suggest.h"

namespace keyloom {
namespace {

using Lines = std::vector<std::string>;

// Every grouping and every word choice, written out and sorted: the
// definition of the suggestions, for numbers small enough to enumerate.
void Enumerate(TDictionary& dictionary, const std::string& digits, std::size_t at,
               const std::string& sofar, bool word, std::size_t minLength, Lines& out) {
    if (at == digits.size()) {
        if (word) {
            out.push_back(sofar);
        }
        return;
    }
    for (std::size_t j = at + 1; j <= digits.size(); ++j) {
        const std::string group = digits.substr(at, j - at);
        const std::string joint = sofar.empty() ? "" : sofar + "-";
        Enumerate(dictionary, digits, j, joint + group, word, minLength, out);
        if (group.size() >= minLength) {
            for (const auto w : dictionary.WordsOf(group)) {
                Enumerate(dictionary, digits, j, joint + std::string(w), true, minLength, out);
            }
        }
    }
}

Lines BruteForce(TDictionary& dictionary, const std::string& digits, std::size_t top,
                 std::size_t minLength) {
    Lines all;
    Enumerate(dictionary, digits, 0, "", false, minLength, all);
    const auto key = [](const std::string& s) {
        return std::tuple(-std::count_if(s.begin(), s.end(), IsLetter),
                          std::count(s.begin(), s.end(), '-'), s);
    };
    std::sort(all.begin(), all.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    all.resize(std::min(all.size(), top));
    return all;
}

std::string Digits(const std::string& written) {
    std::string digits = LettersToDigits(written);
    std::erase(digits, '-');
    return digits;
}

TEST(Suggest, AgreesWithEnumeratingEveryGrouping) {
    testing::OpenedDictionary fixture({"A", "AB", "BA", "CAB", "AD", "BE", "D", "E", "BAD", "ACE",
                                       "ABE", "BED", "BEAD", "DAD", "AB"});
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string digits(std::uniform_int_distribution<int>(1, 8)(random), '2');
        for (char& c : digits) {
            c = "22233301"[std::uniform_int_distribution<int>(0, 7)(random)];
        }
        const std::size_t top = std::uniform_int_distribution<std::size_t>(1, 30)(random);
        const std::size_t minLength = std::uniform_int_distribution<std::size_t>(1, 3)(random);
        const SuggestOptions options{top, minLength, false};
        const Lines suggested = SuggestPhonewords(fixture.dictionary, digits, options);
        ASSERT_EQ(suggested, BruteForce(fixture.dictionary, digits, top, minLength))
            << digits << " top " << top << " min " << minLength;
        for (const auto& s : suggested) {
            ASSERT_EQ(Digits(s), digits) << s;
        }
    }
}

TEST(Suggest, TypedDashesStayCutsUnlessIgnored) {
    testing::OpenedDictionary fixture({"CAB", "AB", "BAD"});
    EXPECT_EQ(SuggestPhonewords(fixture.dictionary, "22-23", {5, 1, true}),
              (Lines{"AB-23", "AB-2-3"}));
    EXPECT_EQ(SuggestPhonewords(fixture.dictionary, "-22-23-", {5, 1, false}),
              (Lines{"2-BAD", "CAB-3", "AB-23", "2-AB-3", "AB-2-3"}));
}

TEST(Suggest, LongNumbersAreRefusedAndNothingFoundIsEmpty) {
    testing::OpenedDictionary fixture;
    EXPECT_THROW(SuggestPhonewords(fixture.dictionary, std::string(41, '2')), Exception);
    EXPECT_EQ(SuggestPhonewords(fixture.dictionary, std::string(40, '2'), {3, 1, true}).size(), 3u);
    EXPECT_TRUE(SuggestPhonewords(fixture.dictionary, "1-0-10").empty());
}

}  // namespace
}  // namespace keyloom
