// The suggestion-only words of phrases.dat: which of SCOWL's contractions
// are kept and why, the brands and advertising spellings the dictionary
// lacks, and what the bundled files give Convert and the suggestions.

#include "tools/dict/SuggestionWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "base/Exception.h"
#include "base/KeypadTable.h"
#include "dictionary/Collocations.h"
#include "dictionary/Dictionary.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "tools/dict/Phrases.h"

namespace keyloom::wordlist {
namespace {

namespace wc = wordclass;
using V = TContractionVerdict;

TEST(SuggestionWords, ContractionsKeptOnlyWhenTheyReadAsOneNewWord) {
    // Words the dictionary holds already: their own data stays.
    const std::set<std::string, std::less<>> words = {"WERE", "ILL", "WELL", "HELL", "ITS", "CANT"};
    const TIsWord isWord = [&](std::string_view w) { return words.contains(w); };
    const TFrequencyTable frequencies(
        "#total 1000000000\nDON\t1000000\nT\t5000000\n"
        "YOU\t9000000\nRE\t2000000\nI\t9000000\nM\t3000000\n"
        "DIDN\t400000\nHAVE\t700000\n");
    struct Case {
        const char* line;
        V verdict;
        const char* word;
        wc::TMask classes;
        std::uint8_t frequency;
    };
    const Case cases[] = {
        // N'T: an auxiliary with its negation, counted as its rarer piece.
        {"don't", V::Kept, "DONT", wc::kAuxiliary, 60},
        {"didn't", V::Kept, "DIDNT", wc::kAuxiliary, 56},
        {"can't\r", V::AlreadyAWord, "CANT", wc::kAuxiliary, 0},
        // A pronoun's clitic stays a pronoun; VE is not in the table, so
        // HAVE, the word it stands for, is counted instead.
        {"you're", V::Kept, "YOURE", wc::kPronoun | wc::kAuxiliary, 63},
        {"I'm", V::Kept, "IM", wc::kPronoun | wc::kAuxiliary, 65},
        {"I've", V::Kept, "IVE", wc::kPronoun | wc::kAuxiliary, 58},
        {"that's", V::Kept, "THATS", wc::kPronoun | wc::kAuxiliary, 0},
        {"there's", V::Kept, "THERES", wc::kAuxiliary, 0},
        {"we're", V::AlreadyAWord, "WERE", wc::kPronoun | wc::kAuxiliary, 0},
        {"I'll", V::AlreadyAWord, "ILL", wc::kPronoun | wc::kAuxiliary, 0},
        {"he'll", V::AlreadyAWord, "HELL", wc::kPronoun | wc::kAuxiliary, 0},
        {"it's", V::AlreadyAWord, "ITS", wc::kPronoun | wc::kAuxiliary, 0},
        {"who're", V::Offensive, "WHORE", wc::kPronoun | wc::kAuxiliary, 0},
        {"it'd", V::LeftOut, "ITD", wc::kPronoun | wc::kAuxiliary, 0},
        {"should've", V::LeftOut, "SHOULDVE", wc::kAuxiliary, 0},
        // No function word before the clitic, or no clitic at all.
        {"ability's", V::NotAContraction, "", 0, 0},
        {"anybody's", V::NotAContraction, "", 0, 0},
        {"y'all", V::NotAContraction, "", 0, 0},
        {"o'clock", V::NotAContraction, "", 0, 0},
        {"ma'am", V::NotAContraction, "", 0, 0},
        {"ne'er", V::NotAContraction, "", 0, 0},
        {"rock'n'roll", V::NotAContraction, "", 0, 0},
        {"'tis", V::NotAContraction, "", 0, 0},
        {"dont", V::NotAContraction, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto got = ReadContraction(c.line, 10, frequencies, isWord);
        EXPECT_EQ(got.verdict, c.verdict);
        if (c.verdict == V::NotAContraction) {
            continue;
        }
        EXPECT_EQ(got.word.word, c.word);
        EXPECT_EQ(got.word.classes, c.classes);
        EXPECT_EQ(got.word.level, 10);
        EXPECT_FALSE(got.word.name);
        if (c.frequency != 0) {
            EXPECT_EQ(got.word.frequency, c.frequency);
        }
    }
}

TEST(SuggestionWords, BrandsAreTheListsLastSectionThatTheDictionaryLacks) {
    const auto brands = MissingBrands([](std::string_view w) { return w == "UBER"; },
                                      [](std::string_view) { return wc::kNone; });
    const auto has = [&](const char* word) {
        return std::any_of(brands.begin(), brands.end(),
                           [&](const auto& b) { return b.word == word; });
    };
    EXPECT_TRUE(has("GEICO"));
    EXPECT_TRUE(has("IHOP"));
    EXPECT_FALSE(has("UBER"));  // the dictionary has it
    EXPECT_FALSE(has("FBI"));   // an entry SCOWL holds
    EXPECT_TRUE(std::is_sorted(brands.begin(), brands.end(),
                               [](const auto& a, const auto& b) { return a.word < b.word; }));
    for (const auto& b : brands) {
        SCOPED_TRACE(b.word);
        EXPECT_TRUE(b.name);
        EXPECT_EQ(b.flags & (format::kReviewedFlag | format::kBrandFlag),
                  format::kReviewedFlag | format::kBrandFlag);
    }
}

TEST(SuggestionWords, AdSpellingsTakeTheRecordOfTheWordTheyStandFor) {
    const std::map<std::string, format::TLeveledWord, std::less<>> records = {
        {"EASY", {"EASY", 10, false, 55, wc::kAdjective, 0}},
        {"BUSINESS", {"BUSINESS", 10, false, 44, wc::kNoun, 0}},
        {"CUTS", {"CUTS", 20, false, 38, wc::kNoun | wc::kVerb, 0}},
        {"LIGHT", {"LIGHT", 10, false, 52, wc::kNoun | wc::kAdjective, 0}}};
    const TLookUpWord standsFor = [&](std::string_view w) -> std::optional<format::TLeveledWord> {
        const auto found = records.find(w);
        return found == records.end() ? std::nullopt : std::optional(found->second);
    };
    const TIsWord isWord = [](std::string_view w) { return w == "LITE"; };
    const auto words = AdSpellings(
        "# a comment\n\nEZ\tEASY\tsaid aloud\r\nkutz\tcuts\tZ for S\nBIZ\tBUSINESS\tshort\n"
        "LITE\tLIGHT\tthe dictionary's own\nNOOZ\tNEWS\tits word is missing\n",
        isWord, standsFor);
    struct Case {
        const char* word;
        std::uint8_t level;
        std::uint8_t frequency;
        wc::TMask classes;
    };
    // EASY's Zipf 5.5 is held to 4.5; BUSINESS's 4.4 is kept.
    const Case cases[] = {{"BIZ", 10, 44, wc::kNoun},
                          {"EZ", 10, kAdSpellingMaxFrequency, wc::kAdjective},
                          {"KUTZ", 20, 38, wc::kNoun | wc::kVerb}};
    ASSERT_EQ(words.size(), std::size(cases));
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(cases[i].word);
        EXPECT_EQ(words[i].word, cases[i].word);
        EXPECT_EQ(words[i].level, cases[i].level);
        EXPECT_EQ(words[i].frequency, cases[i].frequency);
        EXPECT_EQ(words[i].classes, cases[i].classes);
        EXPECT_FALSE(words[i].name);
        EXPECT_EQ(words[i].flags,
                  format::kReviewedFlag);  // a reviewed list: short ones may be taken
    }
    for (const char* line :
         {"EZ\n", "EZ\tEASY\n", "E-Z\tEASY\twhy\n", "EZ\t\twhy\n", "EZ\tEASY GOING\twhy\n"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(AdSpellings(line, isWord, standsFor), Exception);
    }
}

TEST(SuggestionWords, WrittenAndReadBackByKeys) {
    testing::TTempDir dir;
    const std::vector<format::TLeveledWord> words = {
        {"DONT", 10, false, 68, wc::kAuxiliary, 0},
        {"FOOTS", 35, false, 20, wc::kNoun, 0},
        {"GEICO", 0, true, 0, wc::kNone, format::kReviewedFlag | format::kBrandFlag}};
    TCollocations file(dir.Write("phrases.dat", EncodeCollocations({"HOT TUB"}, "a test", words)));
    EXPECT_TRUE(file.IsCollocation("HOT", "TUB"));
    EXPECT_EQ(file.Count(), 1u);
    const auto dont = file.WordsOf("3668");
    ASSERT_EQ(dont.size(), 1u);
    EXPECT_EQ(dont[0].text, "DONT");
    EXPECT_EQ(dont[0].level, 10);
    EXPECT_EQ(dont[0].frequency, 68);
    EXPECT_EQ(dont[0].classes, wc::kAuxiliary);
    const auto geico = file.WordsOf("43426");
    ASSERT_EQ(geico.size(), 1u);
    EXPECT_TRUE(geico[0].name);
    EXPECT_EQ(geico[0].flags, format::kReviewedFlag | format::kBrandFlag);
    EXPECT_TRUE(file.WordsOf("366").empty());
    std::vector<std::string_view> past;
    for (const auto& w : file.WordsRunningPast("366", 2)) {
        past.push_back(w.text);
    }
    EXPECT_EQ(past, (std::vector<std::string_view>{"DONT", "FOOTS"}));
    EXPECT_EQ(file.WordsRunningPast("366", 1).size(), 1u);
    EXPECT_EQ(file.WordsRunningPast("3668", 2).size(), 1u);  // FOOTS, not DONT itself
}

// The bundled files: the words reach the suggestions, never Convert.
TEST(SuggestionWords, BundledDontIsSuggestedWhereAPhraseFitsAndNeverConverted) {
    TCollocations bundled(std::string(KEYLOOM_BIN_DIR) + "/" + kCollocationFileName);
    std::set<std::string_view> only;
    for (const auto& w : bundled.SuggestionWords()) {
        only.insert(w.text);
    }
    for (const char* kept : {"DONT", "DIDNT", "IM", "YOURE", "THATS", "GEICO", "IHOP", "MACYS",
                             "EZ", "XPRESS", "KIDZ", "NITE"}) {
        EXPECT_TRUE(only.contains(kept)) << kept;
    }
    // Words of dict.dat keep their own record; they are no suggestion-only word.
    TDictionary dictionary;
    dictionary.Open(KEYLOOM_BUNDLED_DICT);
    for (const char* word : {"WERE", "ILL", "WELL", "CANT", "LETS", "FEDEX", "LITE", "THRU"}) {
        EXPECT_FALSE(only.contains(word)) << word;
    }
    for (const auto& w : bundled.SuggestionWords()) {
        std::string keys;
        for (const char c : w.text) {
            keys += KeyOf(c);
        }
        const auto own = dictionary.WordsOf(keys);
        EXPECT_EQ(std::find(own.begin(), own.end(), w.text), own.end()) << w.text;
    }

    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    const Case cases[] = {
        {{"3668"}, "FOOT\nFONT\n"},  // Convert: dict.dat's words alone
        {{"--suggest", "--region", "US", "--top", "1", "3668288"}, "DONT-CUT\n"},
        {{"--suggest", "--region", "US", "--top", "1", "18003668924"}, "1-800-DONT-WAIT\n"},
        {{"39"}, "EX\nFY\nDY\nDZ\n"},  // never EZ
        {{"--suggest", "--region", "US", "--top", "1", "18003956267"}, "1-800-EZ-LOANS\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--dict", KEYLOOM_BUNDLED_DICT};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = testing::RunProgram(KEYLOOM_CONVERT, args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, c.out) << c.args.back();
    }
    // keyloom-dict info says where each word is.
    const auto info = testing::RunProgram(
        KEYLOOM_DICT, {"info", KEYLOOM_BUNDLED_DICT, "dont", "CALL", "WERE", "XQZ"});
    EXPECT_EQ(info.status, 0) << info.err;
    for (const char* line : {"\nDONT: suggestion-only, in ", "\nCALL: in the dictionary, level 10",
                             "\nWERE: in the dictionary, ", "\nXQZ: not in the dictionary\n"}) {
        EXPECT_NE(info.out.find(line), std::string::npos) << line << info.out;
    }
    const auto five = testing::RunProgram(
        KEYLOOM_CONVERT, {"--dict", KEYLOOM_BUNDLED_DICT, "--suggest", "--top", "5", "3668"});
    EXPECT_NE(("\n" + five.out).find("\nDONT\n"), std::string::npos) << five.out;
}

}  // namespace
}  // namespace keyloom::wordlist
