// The collocation file's reader: exact pairs in any case, nothing read
// before the first question, and files that are not collocation files.

#include "dictionary/Collocations.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace keyloom {
namespace {

using testing::TTempDir;

// Every fixture file starts with this header line, then a comment line, so the pair lines follow
// both. The "no header" and "the older header" cases below show that a file without this first
// line is refused.
const std::string kHeader = std::string(kCollocationFileHeader) + ": a fixture\n# a comment\n";

// The file holds four sorted pairs. Lookup ignores case ("hot tub" and "Red Cross" are found) but
// keeps order ("TUB HOT" is not). Only whole words match: shifting the split point (HO/TTUB,
// HOTT/UB), dropping or adding a letter, or a trailing space or newline all miss.
TEST(Collocations, FindsExactlyTheFilesPairsInAnyCase) {
    TTempDir dir;
    TCollocations collocations(
        dir.Write("phrases.dat", kHeader + "A BIT\nHOT TUB\nPET FOOD\nRED CROSS\n"));
    struct Case {
        const char* first;
        const char* second;
        bool found;
    };
    // The {"HOT TUB", ""} case shows a whole line passed as the first word, with an empty second
    // word, is not a pair.
    const Case cases[] = {
        {"HOT", "TUB", true},     {"hot", "tub", true},    {"Red", "Cross", true},
        {"A", "BIT", true},       {"TUB", "HOT", false},   {"HOT", "TU", false},
        {"HO", "TTUB", false},    {"HOTT", "UB", false},   {"HOT", "TUBS", false},
        {"HOT TUB", "", false},   {"", "", false},         {"PET", "CROSS", false},
        {"RED", "CROSS ", false}, {"HOT", "TUB\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.second);
        EXPECT_EQ(collocations.IsCollocation(c.first, c.second), c.found);
    }
    // Count is the number of pair lines, four here; the header and comment lines are not counted.
    EXPECT_EQ(collocations.Count(), 4u);
}

// SecondsOf takes an exact first word and returns its seconds in file order: HOTEL's ROOM never
// appears under HOT, and a bare prefix like HO gives nothing. IsSecondWord is true for a word used
// second in any pair, so HOT counts through PET HOT even though it is also a first word.
TEST(Collocations, ListsTheSecondWordsOfAFirstWordAndKnowsEverySecondWord) {
    TTempDir dir;
    TCollocations collocations(dir.Write(
        "phrases.dat", kHeader + "HOT DOG\nHOT TUB\nHOTEL ROOM\nPET FOOD\nPET HOT\nRED DOG\n"));
    using Seconds = std::vector<std::string_view>;
    EXPECT_EQ(collocations.SecondsOf("HOT"), (Seconds{"DOG", "TUB"}));
    EXPECT_EQ(collocations.SecondsOf("HOTEL"), (Seconds{"ROOM"}));
    EXPECT_EQ(collocations.SecondsOf("RED"), (Seconds{"DOG"}));
    EXPECT_EQ(collocations.SecondsOf("HO"), Seconds{});
    EXPECT_EQ(collocations.SecondsOf("DOG"), Seconds{});
    for (const char* word : {"DOG", "TUB", "ROOM", "FOOD", "HOT"}) {
        EXPECT_TRUE(collocations.IsSecondWord(word)) << word;
    }
    for (const char* word : {"PET", "RED", "HOTEL", "DO", "TUBS", ""}) {
        EXPECT_FALSE(collocations.IsSecondWord(word)) << word;
    }
}

// The loops make 26 × 26 × 10 = 6760 pairs such as "QX AQX". They are written in sorted order
// (first word, then second), which the reader requires, as the "not sorted" case below shows.
TEST(Collocations, EveryPairOfALargeFileIsFoundAndNoNearMiss) {
    std::string text = kHeader;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            for (char c = 'A'; c <= 'J'; ++c) {
                pairs.emplace_back(std::string{a, b}, std::string{c, a, b});
                text += pairs.back().first + ' ' + pairs.back().second + '\n';
            }
        }
    }
    TTempDir dir;
    TCollocations collocations(dir.Write("phrases.dat", text));
    for (const auto& [first, second] : pairs) {
        ASSERT_TRUE(collocations.IsCollocation(first, second)) << first << ' ' << second;
        ASSERT_FALSE(collocations.IsCollocation(second, first)) << first << ' ' << second;
        // For "QX AQX" this asks for "QXA" and "QX": the same letters with the split moved one
        // place, which must not match.
        ASSERT_FALSE(collocations.IsCollocation(first + second[0], second.substr(1)))
            << first << ' ' << second;
    }
    EXPECT_EQ(collocations.Count(), pairs.size());
}

// Construction on a path that does not exist raises nothing; the file is opened only by the first
// question, which then throws FileError.
TEST(Collocations, ReadsNothingUntilAskedThenRefusesWhatIsNotACollocationFile) {
    TTempDir dir;
    TCollocations missing((dir.Path() / "absent.dat").string());  // no error yet
    EXPECT_THROW(missing.IsCollocation("HOT", "TUB"), FileError);

    struct Case {
        const char* name;
        std::string text;
    };
    // Each case breaks one rule of the format. A "+" line needs exactly five numbers after an
    // upper-case word, a name mark of 0 or 1, numbers from 0 to 255, and no trailing space. Pair
    // lines need two upper-case words joined by one space, in sorted order, with no repeats.
    const Case cases[] = {
        {"empty", ""},
        {"no header", "HOT TUB\n"},
        {"dict.dat", std::string("\x01\x00\x00\x00KEYLOOM", 11)},
        {"one word", kHeader + "HOT\n"},
        {"three words", kHeader + "HOT TUB SPA\n"},
        {"two spaces", kHeader + "HOT  TUB\n"},
        {"lower case", kHeader + "hot tub\n"},
        {"a digit", kHeader + "HOT TUB2\n"},
        {"a carriage return", kHeader + "HOT TUB\r\n"},
        {"a NUL", kHeader + std::string("HOT T\0B\n", 8)},
        {"not sorted", kHeader + "PET FOOD\nHOT TUB\n"},
        {"a pair twice", kHeader + "HOT TUB\nHOT TUB\n"},
        // Suggestion-only words: "+WORD LEVEL NAME FREQUENCY CLASSES FLAGS".
        {"a word without its flags", kHeader + "+DONT 10 0 68 128\n"},
        {"a word with a number too many", kHeader + "+DONT 10 0 68 128 0 0\n"},
        {"a word in lower case", kHeader + "+dont 10 0 68 128 0\n"},
        {"a word without its text", kHeader + "+ 10 0 68 128 0\n"},
        {"a name mark other than 0 or 1", kHeader + "+DONT 10 2 68 128 0\n"},
        {"a number past a byte", kHeader + "+DONT 256 0 68 128 0\n"},
        {"a negative number", kHeader + "+DONT 10 0 -1 128 0\n"},
        {"a word's trailing space", kHeader + "+DONT 10 0 68 128 0 \n"},
        // A file from before the suggestion-only words.
        {"the older header", std::string(kOldCollocationFileHeader) + "\nHOT TUB\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same bad.dat and builds a fresh object, so each refusal comes
        // from that case's text alone.
        TCollocations collocations(dir.Write("bad.dat", c.text));
        EXPECT_THROW(collocations.IsCollocation("HOT", "TUB"), Exception);
        EXPECT_THROW(collocations.Count(), Exception);  // still refused, not empty
    }
}

// Read ahead on a thread of its own: the same answers, and a file that
// cannot be read refused to the first question and to those after it.
TEST(Collocations, ReadAheadAnswersAsReadOnFirstUseAndPassesOnItsFailure) {
    TTempDir dir;
    TCollocations ahead(dir.Write("phrases.dat", kHeader + "HOT DOG\nHOT TUB\nPET FOOD\n"));
    // The answers after a read ahead match those the same file gives when read on demand.
    ASSERT_TRUE(ahead.StartLoading());
    EXPECT_TRUE(ahead.StartLoading());  // once is enough
    EXPECT_EQ(ahead.SecondsOf("HOT"), (std::vector<std::string_view>{"DOG", "TUB"}));
    EXPECT_TRUE(ahead.IsCollocation("pet", "food"));
    EXPECT_EQ(ahead.Count(), 3u);

    TCollocations missing((dir.Path() / "absent.dat").string());
    ASSERT_TRUE(missing.StartLoading());
    // A read that failed on the loading thread is raised again on every question, not only the
    // first.
    EXPECT_THROW(missing.IsSecondWord("TUB"), FileError);
    EXPECT_THROW(missing.IsSecondWord("TUB"), FileError);

    TCollocations damaged(dir.Write("bad.dat", kHeader + "HOT TUB SPA\n"));
    ASSERT_TRUE(damaged.StartLoading());
    EXPECT_THROW(damaged.Count(), Exception);
    EXPECT_THROW(damaged.IsCollocation("HOT", "TUB"), Exception);

    // Never asked: the read ahead ends with the object.
    TCollocations unasked(dir.Write("unasked.dat", kHeader + "HOT TUB\n"));
    // StartLoading still reports true even though no question follows before the object is
    // destroyed.
    EXPECT_TRUE(unasked.StartLoading());
}

}  // namespace
}  // namespace keyloom
