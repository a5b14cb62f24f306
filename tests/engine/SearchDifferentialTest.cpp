// The search checked against its plain definition on random inputs.

#include <gtest/gtest.h>

#include <random>

#include "ExampleDictionary.h"
#include "engine/WordSearch.h"
#include "support/PlainSearch.h"
#include "support/RandomText.h"

namespace keyloom {
namespace {

using TLines = std::vector<std::string>;
using testing::PlainSearch;
using testing::RandomText;

TEST(SearchDifferential, MatchesThePlainSearchOnRandomDictionaries) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 300; ++round) {
        // Few distinct letters make duplicates and long result lists likely;
        // lower case and an apostrophe must never be found.
        TLines words;
        const int count = std::uniform_int_distribution<int>(0, 14)(random);
        for (int w = 0; w < count; ++w) {
            words.push_back(RandomText(random, "AABBCDEEFaD'", 3));
        }
        const int spare = std::uniform_int_distribution<int>(0, 3)(random);
        testing::TOpenedDictionary fixture(words, 4 + spare);
        for (int n = 0; n < 8; ++n) {
            const std::string number = RandomText(random, "2223333-01", 9);
            ASSERT_EQ(SearchWords(fixture.dictionary, number).ToStrings(),
                      PlainSearch(fixture.dictionary, number))
                << "number " << number << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace keyloom
