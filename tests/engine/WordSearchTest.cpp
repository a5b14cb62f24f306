/*
 * Tests SearchWords, which turns a keypad number whose groups are cut by dashes into phonewords
 * built from a dictionary. It also tests the sort that orders those results by how many letters
 * they hold. The parameterised cases fix the exact order of results on the example dictionary. The
 * other cases cover a word stored twice, numbers that never need the dictionary, inputs with very
 * many groups, the bound on the count of results and megabyte inputs. SortByLetterCount is checked
 * against a reference quicksort written out step by step, so that even the order of equal counts
 * must match.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "ExampleDictionary.h"
#include "engine/WordSearch.h"

namespace keyloom {
namespace {

using TLines = std::vector<std::string>;

// One parameter: the typed number and the exact results expected, in order.
struct SearchCase {
    std::string number;
    TLines results;
};

// Lets gtest name a failing parameter by its number instead of dumping the struct's bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << '"' << c.number << '"';
}

class WordSearchExample : public ::testing::TestWithParam<SearchCase> {};

TEST_P(WordSearchExample, GivesTheResultsInTheirOrder) {
    testing::TOpenedDictionary fixture;
    EXPECT_EQ(SearchWords(fixture.dictionary, GetParam().number).ToStrings(), GetParam().results);
}

// In "22-3" the results run from most letters to fewest: three letters (AB-E, BA-D), then two
// (BA-3, AB-3), then one (22-D, 22-E). A group without a word stays in digits, but the all-digit
// "22-3" itself is never listed. One dash at either end is dropped, while a doubled dash keeps one
// ("22--" gives "BA-"). Without a dash, "223" is one group and finds no word.
INSTANTIATE_TEST_SUITE_P(
    ExampleDictionary, WordSearchExample,
    ::testing::Values(
        SearchCase{"2", {"A"}}, SearchCase{"22", {"BA", "AB"}}, SearchCase{"222", {"CAB"}},
        SearchCase{"22-3", {"AB-E", "BA-D", "BA-E", "AB-D", "BA-3", "AB-3", "22-D", "22-E"}},
        SearchCase{"-22", {"BA", "AB"}}, SearchCase{"22-", {"BA", "AB"}},
        SearchCase{"22--", {"BA-", "AB-"}},
        SearchCase{"22--3",
                   {"AB--E", "BA--D", "BA--E", "AB--D", "BA--3", "AB--3", "22--D", "22--E"}},
        SearchCase{"22-23",
                   {"AB-AD", "BA-BE", "BA-AD", "AB-BE", "22-AD", "22-BE", "AB-23", "BA-23"}},
        SearchCase{"1-800-2", {"1-800-A"}}, SearchCase{"0", {}}, SearchCase{"---", {}},
        SearchCase{"223", {}}, SearchCase{"", {}}));

// Stored duplicates are not merged: each AB gives its own AB-D and AB-3, while 22-D, which comes
// from no stored word, appears once.
TEST(WordSearch, WordStoredTwiceGivesItsResultsTwice) {
    testing::TOpenedDictionary fixture({"AB", "D", "AB"});
    EXPECT_EQ(SearchWords(fixture.dictionary, "22-3").ToStrings(),
              (TLines{"AB-D", "AB-D", "AB-3", "AB-3", "22-D"}));
}

// Groups of only 0 and 1, or no digits at all, return empty without reading the dictionary. Any
// other digit makes the search open it, and the unopened dictionary's empty path then shows up in
// the error.
TEST(WordSearch, NumbersThatNeedNoWordsNeverTouchTheDictionary) {
    TDictionary unopened;
    for (const char* number : {"", "0", "1-800-0", "10-01"}) {
        EXPECT_TRUE(SearchWords(unopened, number).empty()) << number;
    }
    for (const char* number : {"1-800-2", "0--1", "228"}) {
        try {
            SearchWords(unopened, number);
            ADD_FAILURE() << number << " did not reach the dictionary";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Cannot open the file \"\".");
        }
    }
}

// There are 100000 groups of "0". A result exactly as long as the number, ending in -CAB, shows
// that each digit group is kept verbatim and that no recursion per group exhausts the stack.
TEST(WordSearch, HundredThousandGroupsNeedNoDeepStack) {
    testing::TOpenedDictionary fixture;
    std::string number;
    for (int i = 0; i < 100'000; ++i) {
        number += "0-";
    }
    number += "222";
    const auto results = SearchWords(fixture.dictionary, number);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].substr(results[0].size() - 4), "-CAB");
    EXPECT_EQ(results[0].size(), number.size());
}

// With A, B and C stored, each "2" group has four choices: A, B, C or the digit kept. So 41 groups
// give 4^41 - 1 results, about 4.8e24, refused up front. Ten groups give 4^10 - 1 = 1048575.
TEST(WordSearch, TooManyResultsAreRefusedBeforeAnyIsBuilt) {
    testing::TOpenedDictionary fixture({"A", "B", "C"});
    std::string number = "2";
    for (int i = 0; i < 40; ++i) {
        number += "-2";
    }
    try {
        SearchWords(fixture.dictionary, number);
        FAIL() << "built 4^41 - 1 results";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(),
                     "This number would give about 4.8e24 phonewords, too many to list. Split it "
                     "into fewer groups and try again.");
    }
    // Just under the bound still gives every result.
    EXPECT_EQ(SearchWords(fixture.dictionary, "2-2-2-2-2-2-2-2-2-2").size(), 1'048'575u);
}

// Here 4^14 - 1 = 268435455 exceeds the given bound of 100000000, and a count this small is
// printed whole rather than rounded.
TEST(WordSearch, RefusalStatesAnExactCountWhenItIsSmall) {
    testing::TOpenedDictionary fixture({"A", "B", "C"});
    const std::string number = "2-2-2-2-2-2-2-2-2-2-2-2-2-2";  // 4^14 - 1 results
    try {
        SearchWords(fixture.dictionary, number, 100'000'000);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find(" 268435455 phonewords"), std::string::npos)
            << e.what();
    }
}

// The bound is inclusive: "2-2" has 4 * 4 - 1 = 15 results, so 15 passes and 14 throws. A bound of
// 0 only refuses when there is something to list.
TEST(WordSearch, BoundCountsResults) {
    testing::TOpenedDictionary fixture({"A", "B", "C"});
    EXPECT_EQ(SearchWords(fixture.dictionary, "2-2", 15).size(), 15u);  // 4 * 4 - 1
    EXPECT_THROW(SearchWords(fixture.dictionary, "2-2", 14), Exception);
    EXPECT_THROW(SearchWords(fixture.dictionary, "2-2", 0), Exception);
    EXPECT_TRUE(SearchWords(fixture.dictionary, "0", 0).empty());  // nothing to list: no refusal
}

// Every input is at least 1 MiB. Only the repeated "2-" produces more groups than the bound
// allows, and it is refused rather than built.
TEST(WordSearch, MegabyteOfPastedDigitsIsAnsweredOrRefused) {
    testing::TOpenedDictionary fixture;
    const auto repeat = [](const std::string& piece) {
        std::string text;
        while (text.size() < (1u << 20)) {
            text += piece;
        }
        return text;
    };
    EXPECT_TRUE(SearchWords(fixture.dictionary, repeat("0-1-")).empty());
    EXPECT_TRUE(SearchWords(fixture.dictionary, repeat("2")).empty());  // no word that long
    EXPECT_TRUE(SearchWords(fixture.dictionary, repeat("-")).empty());
    EXPECT_THROW(SearchWords(fixture.dictionary, repeat("2-")), Exception);
    const auto one = SearchWords(fixture.dictionary, repeat("0-") + "222");
    ASSERT_EQ(one.size(), 1u);
}

// AB and BA have equal letter counts yet come out as BA then AB, so the sort is not stable: ties
// keep whatever order the quicksort leaves.
TEST(SortResults, EqualCountsTakeTheQuicksortsOrder) {
    TLines two = {"AB", "BA"};
    SortResults(two);
    EXPECT_EQ(two, (TLines{"BA", "AB"}));
    TLines mixed = {"22-D", "22-E", "AB-3", "AB-D", "AB-E", "BA-3", "BA-D", "BA-E"};
    SortResults(mixed);
    EXPECT_EQ(mixed, (TLines{"AB-E", "BA-D", "BA-E", "AB-D", "BA-3", "AB-3", "22-D", "22-E"}));
}

// The quicksort as the program defines it, step by step: recursion on the
// left part, a loop on the right, the pivot a position that follows its item.
void LiteralQuicksort(std::vector<std::uint32_t>& keys, std::vector<std::uint32_t>& items,
                      std::ptrdiff_t l, std::ptrdiff_t r) {
    // A larger key returns -1, so items with more letters sort first.
    const auto compare = [&](std::ptrdiff_t x, std::ptrdiff_t p) {
        return keys[x] > keys[p] ? -1 : keys[x] < keys[p] ? 1 : 0;
    };
    do {
        // p is a position, not a value. When a swap moves the pivot item, the next steps move p
        // along with it, so later comparisons still use the same pivot key.
        std::ptrdiff_t i = l, j = r, p = (l + r) / 2;
        do {
            while (compare(i, p) < 0) {
                ++i;
            }
            while (compare(j, p) > 0) {
                --j;
            }
            if (i <= j) {
                std::swap(keys[i], keys[j]);
                std::swap(items[i], items[j]);
                p = p == i ? j : p == j ? i : p;
                ++i;
                --j;
            }
        } while (i <= j);
        // Recursion goes only into the left part, while the right part is taken by the outer loop
        // through l = i.
        if (l < j) {
            LiteralQuicksort(keys, items, l, j);
        }
        l = i;
    } while (l < r);
}

TEST(SortByLetterCount, LeavesExactlyTheOrderOfTheLiteralProcedure) {
    // The fixed seed makes every round reproducible.
    std::mt19937 random(1215);
    for (int round = 0; round < 400; ++round) {
        // Few distinct counts, runs of equal ones and sorted stretches are
        // what the search's lists hold.
        const std::size_t n = round < 40 ? round : std::uniform_int_distribution<>(0, 3000)(random);
        // Every third round draws keys from just one or two values, giving long runs of equal
        // keys.
        const int distinct = std::uniform_int_distribution<>(1, round % 3 == 0 ? 2 : 12)(random);
        std::vector<std::uint32_t> keys(n);
        for (auto& k : keys) {
            k = std::uniform_int_distribution<>(0, distinct - 1)(random);
        }
        // Every fifth round sorts the first half beforehand to imitate sorted stretches.
        if (round % 5 == 0) {
            std::sort(keys.begin(), keys.begin() + n / 2);
        }
        std::vector<std::uint32_t> items(n);
        std::iota(items.begin(), items.end(), 0u);
        auto expectedKeys = keys;
        auto expected = items;
        // With fewer than two items the reference does nothing, so SortByLetterCount must leave
        // such lists as they are.
        if (n >= 2) {
            LiteralQuicksort(expectedKeys, expected, 0, static_cast<std::ptrdiff_t>(n) - 1);
        }
        // The same keys as 8-bit values must give exactly the same item order.
        std::vector<std::uint8_t> small(keys.begin(), keys.end());
        auto smallItems = items;
        SortByLetterCount(keys, items);
        SortByLetterCount(small, smallItems);
        ASSERT_EQ(items, expected) << "round " << round << ", " << n << " items";
        ASSERT_EQ(smallItems, expected) << "round " << round;
        // The keys must be permuted along with their items.
        ASSERT_EQ(keys, expectedKeys);
    }
}

TEST(CompareByLetterCount, CountsOnlyUpperCaseLetters) {
    // A result with more upper-case letters compares as -1: AB-1 has 2 letters, A-12 has 1.
    // Lower-case "a" counts as no letter, and dashes and digits never count.
    EXPECT_EQ(CompareByLetterCount("AB-1", "A-12"), -1);
    EXPECT_EQ(CompareByLetterCount("a-1", "A-1"), 1);
    EXPECT_EQ(CompareByLetterCount("ZZ", "A--B"), 0);
}

}  // namespace
}  // namespace keyloom
