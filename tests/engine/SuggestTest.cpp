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
using format::LeveledWord;

struct Written {
    std::string text;
    long cost = 0;
    std::size_t dialled = 0;
    std::size_t groups = 0;
};

// Every grouping and every word choice, written out with its cost: the
// definition of the suggestions, for numbers small enough to enumerate.
void Enumerate(TDictionary& dictionary, const std::string& digits, std::size_t at,
               const Written& sofar, bool word, const SuggestOptions& options,
               std::vector<Written>& out) {
    if (at == digits.size()) {
        if (word) {
            out.push_back(sofar);
        }
        return;
    }
    const auto& w = options.weights;
    for (std::size_t j = at + 1; j <= digits.size(); ++j) {
        const std::string group = digits.substr(at, j - at);
        const auto extend = [&](std::string_view text, long cost, std::size_t dialled) {
            Written next{sofar.text + (sofar.text.empty() ? "" : "-") + std::string(text),
                         sofar.cost + cost + w.group, sofar.dialled + dialled, sofar.groups + 1};
            Enumerate(dictionary, digits, j, next, word || dialled > 0, options, out);
        };
        extend(group, w.digit * static_cast<long>(group.size()), 0);
        auto words = dictionary.LeveledWordsOf(group);
        if (j == digits.size() && options.spill) {
            const auto past = dictionary.WordsRunningPast(group, kMaxSpill);
            words.insert(words.end(), past.begin(), past.end());
        }
        for (const auto& found : words) {
            const std::size_t spilled = found.text.size() - group.size();
            const bool shortOk =
                found.text.size() > 2 || (found.level != 0 && found.level <= kShortWordLevel);
            if (group.size() >= options.minWordLength && shortOk &&
                (spilled == 0 || group.size() >= 2 * spilled + 1)) {
                extend(found.text, WordCost(w, found, group.size()), group.size());
            }
        }
    }
}

Lines BruteForce(TDictionary& dictionary, const std::string& digits,
                 const SuggestOptions& options) {
    std::vector<Written> all;
    Enumerate(dictionary, digits, 0, {}, false, options, all);
    const auto key = [](const Written& s) {
        return std::tuple(s.cost, -static_cast<long>(s.dialled), s.groups, s.text);
    };
    std::sort(all.begin(), all.end(),
              [&](const auto& a, const auto& b) { return key(a) < key(b); });
    Lines texts;
    for (const auto& s : all) {
        if (texts.empty() || texts.back() != s.text) {
            texts.push_back(s.text);
        }
    }
    texts.resize(std::min(texts.size(), options.top));
    return texts;
}

SuggestOptions Options(std::size_t top, bool spill = true, bool keepDashes = true) {
    SuggestOptions options;
    options.top = top;
    options.spill = spill;
    options.keepDashes = keepDashes;
    return options;
}

Lines Texts(const std::vector<TSuggestion>& suggestions) {
    Lines texts;
    for (const auto& s : suggestions) {
        texts.push_back(s.text);
    }
    return texts;
}

TEST(Suggest, AgreesWithEnumeratingEveryGrouping) {
    testing::LeveledDictionary fixture({{"A", 10},
                                        {"AB", 20},
                                        {"BA", 35},
                                        {"CAB", 10},
                                        {"AD", 10, true},
                                        {"BE", 50},
                                        {"D", 70},
                                        {"BAD", 20, false, 3},
                                        {"ACE", 35},
                                        {"ABE", 10, true},
                                        {"BED", 10, false, 1},
                                        {"BEAD", 50},
                                        {"DAD", 20},
                                        {"CABBED", 35},
                                        {"ACED", 20}});
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string digits(std::uniform_int_distribution<int>(1, 8)(random), '2');
        for (char& c : digits) {
            c = "22233301"[std::uniform_int_distribution<int>(0, 7)(random)];
        }
        SuggestOptions options;
        options.top = std::uniform_int_distribution<std::size_t>(1, 30)(random);
        options.minWordLength = std::uniform_int_distribution<std::size_t>(1, 3)(random);
        options.keepDashes = false;
        options.spill = round % 3 != 0;
        const auto suggested = SuggestPhonewords(fixture.dictionary, digits, options);
        ASSERT_EQ(Texts(suggested), BruteForce(fixture.dictionary, digits, options))
            << digits << " top " << options.top << " min " << options.minWordLength;
        for (const auto& s : suggested) {
            std::string dialled = LettersToDigits(s.text);
            std::erase(dialled, '-');
            ASSERT_EQ(dialled.substr(0, digits.size()), digits) << s.text;
            ASSERT_LE(s.dialled, s.letters);
        }
    }
}

// Each row: words with their levels, a number, and the suggestions that
// must come first, in this order.
struct RankCase {
    const char* what;
    std::vector<LeveledWord> words;
    const char* number;
    Lines first;
};

class Ranking : public ::testing::TestWithParam<RankCase> {};

TEST_P(Ranking, PutsThePickOfAPersonFirst) {
    const auto& c = GetParam();
    testing::LeveledDictionary fixture(c.words);
    const auto got = Texts(SuggestPhonewords(fixture.dictionary, c.number, Options(20)));
    ASSERT_GE(got.size(), c.first.size());
    EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<long>(c.first.size())), c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Suggest, Ranking,
    ::testing::Values(RankCase{"common before rare of the same length",
                               {{"BALK", 35}, {"BALL", 20}, {"CALK", 35}, {"CALL", 10}},
                               "2255",
                               {"CALL", "BALL", "BALK"}},
                      RankCase{"everyday word before abbreviation",
                               {{"GMT", 10, true}, {"GOT", 10}},
                               "468",
                               {"GOT", "GMT"}},
                      RankCase{"whole word before a split alike",
                               {{"FLOW", 20}, {"ERS", 20}, {"FLOWERS", 20}},
                               "3569377",
                               {"FLOWERS", "FLOW-ERS"}},
                      RankCase{"an exact fit just above a word that runs on",
                               {{"MATURER", 35}, {"MATTRESS", 35}, {"MATTRESSES", 20}},
                               "6288737",
                               {"MATTRESSES", "MATURER", "MATTRESS"}},
                      RankCase{"common short words count",
                               {{"MY", 10}, {"APPLE", 10}},
                               "6927753",
                               {"MY-APPLE", "69-APPLE"}},
                      RankCase{"rare short words do not",
                               {{"MA", 35}, {"LACE", 20}},
                               "6225223",
                               {"622-LACE", "6-22-LACE"}},
                      RankCase{"more of the number spelled",
                               {{"CAT", 10}, {"CATS", 35}},
                               "2287",
                               {"CATS", "CAT-7"}},
                      RankCase{"a family of common forms breaks a tie of levels",
                               {{"BALL", 10, false, 0}, {"CALL", 10, false, 3}},
                               "2255",
                               {"CALL", "BALL"}}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST(Suggest, WordsRunPastOnlyAtTheEndAndOnlyWhenAsked) {
    testing::LeveledDictionary fixture({{"MATTRESS", 35}, {"CAT", 10}, {"CATS", 10}});
    const auto spilled = SuggestPhonewords(fixture.dictionary, "6288737", {});
    ASSERT_FALSE(spilled.empty());
    EXPECT_EQ(spilled[0].text, "MATTRESS");
    EXPECT_EQ(spilled[0].letters, 8u);
    EXPECT_EQ(spilled[0].dialled, 7u);
    EXPECT_TRUE(SuggestPhonewords(fixture.dictionary, "6288737", Options(20, false)).empty());
    // A word runs on only as the last group: CATS never stands for 228-.
    for (const auto& s : SuggestPhonewords(fixture.dictionary, "2282", {})) {
        EXPECT_NE(s.text.substr(0, 4), "CATS") << s.text;
    }
}

TEST(Suggest, WithoutLevelsEveryWordIsAlikeAndShortWordsAreLeftOut) {
    testing::OpenedDictionary fixture({"CAB", "BAD", "AB", "A"});
    EXPECT_EQ(Texts(SuggestPhonewords(fixture.dictionary, "222", Options(3))), Lines{"CAB"});
    EXPECT_EQ(Texts(SuggestPhonewords(fixture.dictionary, "2223", Options(2))),
              (Lines{"2-BAD", "CAB-3"}));
}

TEST(Suggest, TypedDashesStayCutsUnlessIgnored) {
    testing::LeveledDictionary fixture({{"CAB", 10}, {"AB", 10}, {"BAD", 10}});
    EXPECT_EQ(Texts(SuggestPhonewords(fixture.dictionary, "22-23", Options(5, false))),
              (Lines{"AB-23", "AB-2-3"}));
    EXPECT_EQ(Texts(SuggestPhonewords(fixture.dictionary, "-22-23-", Options(5, false, false))),
              (Lines{"2-BAD", "CAB-3", "AB-23", "2-AB-3", "AB-2-3"}));
}

TEST(Suggest, LongNumbersAreRefusedAndNothingFoundIsEmpty) {
    testing::LeveledDictionary fixture({{"A", 10}, {"AB", 10}});
    EXPECT_THROW(SuggestPhonewords(fixture.dictionary, std::string(41, '2')), Exception);
    EXPECT_EQ(SuggestPhonewords(fixture.dictionary, std::string(40, '2'), Options(3)).size(), 3u);
    EXPECT_TRUE(SuggestPhonewords(fixture.dictionary, "1-0-10").empty());
}

}  // namespace
}  // namespace keyloom
