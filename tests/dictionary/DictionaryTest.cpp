/*
 * Tests for the dictionary reader, which work on files built in memory by the format encoders,
 * written to a temporary directory and opened with TDictionary. Open reads only the header. The
 * words are loaded on the first search that needs them, and later changes to the file on disk make
 * no difference. A search takes a group of key digits. It either walks the records with a cursor
 * the caller keeps (FindFirst, then FindNext) or returns every match at once (WordsOf,
 * LeveledWordsOf, WordsRunningPast). Several tests check the indexed and prefix-table answers
 * against a plain scan of the word list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <thread>
#include <tuple>

#include "base/DictionaryFormat.h"
#include "dictionary/Dictionary.h"
#include "support/RandomText.h"
#include "support/TempDir.h"

namespace keyloom {
namespace {

using format::EncodeDictionary;
using testing::TTempDir;

// The three-word example: CAT, ACT, BAT in 8-byte records.
std::string CatActBat() {
    return EncodeDictionary({"CAT", "ACT", "BAT"}, 8);
}

// Only Exception is caught, so a test compares message text while any other exception type still
// fails the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.what();
    }
    return "(no error)";
}

class DictionaryTest : public ::testing::Test {
  protected:
    // The fixture's OpenBytes always writes dict.dat, so a later dir.Write of that name replaces
    // the open dictionary's file.
    TTempDir dir;
    TDictionary dictionary;

    std::string OpenBytes(const std::string& bytes) {
        auto path = dir.Write("dict.dat", bytes);
        dictionary.Open(path);
        return path;
    }
};

// Records follow the header at 544: CAT at 544, ACT at 552 and BAT at 560, so 568 = 544 + 3 × 8.
// The 8 bytes at 536 hold the count and record size given to the encoder, 3 and 8, as four-byte
// little-endian integers.
TEST(DictionaryFormat, ExampleFileHasTheDocumentedLayout) {
    const std::string bytes = CatActBat();
    ASSERT_EQ(bytes.size(), 568u);
    EXPECT_EQ(bytes.substr(0, 24), std::string("Lexiconarium Dictionary\0", 24));
    EXPECT_EQ(bytes.substr(536, 8), std::string("\x03\0\0\0\x08\0\0\0", 8));
    EXPECT_EQ(bytes.substr(544, 4), std::string("CAT\0", 4));
    EXPECT_EQ(bytes.substr(560, 4), std::string("BAT\0", 4));
}

// The format's cursor reaches 2 GiB of records: more is refused before any
// of it is made, not written as a file no reader can use.
TEST(DictionaryFormat, RecordsPast2GiBAreRefusedBeforeTheyAreMade) {
    const struct {
        std::size_t words;
        std::int32_t recordSize;
    } cases[] = {{2, INT32_MAX}, {3, 0x40000000}, {65536, 65536}};
    for (const auto& c : cases) {
        const std::vector<std::string> words(c.words, "A");
        EXPECT_THROW(format::EncodeDictionary(words, c.recordSize), Exception) << c.words;
    }
    EXPECT_NO_THROW(format::EncodeDictionary({"A", "B"}, 1024));
}

// The cursor starts at -5 to show FindFirst ignores the value passed in. After each find it points
// just past that record, stepping by the record size of 8. At the end FindNext returns "" and
// leaves the cursor at 24.
TEST_F(DictionaryTest, CursorWalksTheRecordsOfOneGroup) {
    OpenBytes(CatActBat());
    std::int32_t cursor = -5;
    EXPECT_EQ(dictionary.FindFirst(cursor, "228"), "CAT");
    EXPECT_EQ(cursor, 8);
    EXPECT_EQ(dictionary.FindNext(cursor, "228"), "ACT");
    EXPECT_EQ(cursor, 16);
    EXPECT_EQ(dictionary.FindNext(cursor, "228"), "BAT");
    EXPECT_EQ(cursor, 24);
    EXPECT_EQ(dictionary.FindNext(cursor, "228"), "");
    EXPECT_EQ(cursor, 24);

    // No word has the group "22", so nothing is found and the cursor keeps its earlier 24.
    EXPECT_EQ(dictionary.FindFirst(cursor, "22"), "");
    EXPECT_EQ(cursor, 24);
}

// The dictionary keeps no search position of its own: only each caller's cursor decides where
// FindNext resumes.
TEST_F(DictionaryTest, InterleavedSearchesKeepTheirOwnCursors) {
    OpenBytes(CatActBat());
    std::int32_t first = 0;
    std::int32_t second = 0;
    EXPECT_EQ(dictionary.FindFirst(first, "228"), "CAT");
    EXPECT_EQ(dictionary.FindFirst(second, "228"), "CAT");
    EXPECT_EQ(dictionary.FindNext(second, "228"), "ACT");
    EXPECT_EQ(dictionary.FindNext(second, "228"), "BAT");
    EXPECT_EQ(dictionary.FindNext(first, "228"), "ACT");
}

// A group with a 0 or 1 digit is answered empty without loading anything. So even an unopened
// dictionary raises nothing, leaves the cursor at 0 and stays unloaded.
TEST_F(DictionaryTest, GroupWithZeroOrOneNeverTouchesTheFile) {
    std::int32_t cursor = 0;
    // Not even opened: still answered, and nothing is raised.
    EXPECT_EQ(dictionary.FindFirst(cursor, "2028"), "");
    EXPECT_EQ(cursor, 0);
    EXPECT_TRUE(dictionary.WordsOf("12").empty());
    EXPECT_FALSE(dictionary.IsLoaded());
}

TEST_F(DictionaryTest, EmptyGroupLoadsTheWordsAndFindsNothing) {
    // Record size 4 holds the empty first word. An empty group matches it, moving the cursor to 4,
    // but the empty result also ends a FindFirst/FindNext loop straight away.
    OpenBytes(EncodeDictionary({"", "CAT"}, 4));
    std::int32_t cursor = 0;
    EXPECT_FALSE(dictionary.IsLoaded());
    EXPECT_EQ(dictionary.FindFirst(cursor, ""), "");
    EXPECT_TRUE(dictionary.IsLoaded());
    // The empty word of the first record matches, and reads as the end.
    EXPECT_EQ(cursor, 4);
}

// A record matches only if every character is an upper-case letter and its keys equal the whole
// group. So "cat", "CAN'T", the empty word, "CATS" and "CA" all miss 228, while both copies of CAT
// are returned in file order.
TEST_F(DictionaryTest, OnlyUpperCaseLettersOfTheKeyMatch) {
    OpenBytes(EncodeDictionary({"cat", "CAN'T", "CAT", "", "CAT", "CATS", "CA"}));
    std::int32_t cursor = 0;
    std::vector<std::string> found;
    for (auto w = dictionary.FindFirst(cursor, "228"); !w.empty();
         w = dictionary.FindNext(cursor, "228")) {
        found.push_back(w);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"CAT", "CAT"}));
    EXPECT_EQ(dictionary.WordsOf("228"), (std::vector<std::string_view>{"CAT", "CAT"}));
    EXPECT_TRUE(dictionary.WordsOf("22628").empty());  // CAN'T
    EXPECT_EQ(dictionary.WordsOf("2287"), (std::vector<std::string_view>{"CATS"}));
}

// Open takes the two text fields, word count and record size without loading any words. Loading
// then reads WordCount × RecordSize = 1 × 6 bytes, so the appended text is never read.
TEST_F(DictionaryTest, OpenTakesTheHeader) {
    const std::string longText(300, 'x');
    OpenBytes(EncodeDictionary({"CAT"}, 6, "", "Second") + "trailing bytes");
    EXPECT_EQ(dictionary.HeaderText1(), "");
    EXPECT_EQ(dictionary.HeaderText2(), "Second");
    EXPECT_EQ(dictionary.WordCount(), 1);
    EXPECT_EQ(dictionary.RecordSize(), 6);
    EXPECT_FALSE(dictionary.IsLoaded());
    EXPECT_EQ(dictionary.WordsOf("228").size(), 1u);
    EXPECT_EQ(dictionary.LoadedBytes(), 6u);  // bytes after the area are not read
}

// The first text field spans bytes 24 to 279. With no NUL in it, all 256 bytes become the text,
// neither cut short nor refused.
TEST_F(DictionaryTest, TextFieldWithoutNulIsAll256Bytes) {
    std::string bytes = EncodeDictionary({}, 1);
    bytes.replace(24, 256, std::string(256, 'T'));
    OpenBytes(bytes);
    EXPECT_EQ(dictionary.HeaderText1(), std::string(256, 'T'));
}

TEST_F(DictionaryTest, SecondOpenIsRefusedAndTheFirstFileStays) {
    OpenBytes(CatActBat());
    const auto other = dir.Write("other.dat", EncodeDictionary({"DOG"}));
    // The refused second Open keeps the first file's words, three of them for 228.
    EXPECT_EQ(ErrorOf([&] { dictionary.Open(other); }), "The dictionary is already loaded.");
    EXPECT_EQ(dictionary.WordsOf("228").size(), 3u);
}

// Neither the missing file nor the file whose signature's first letter is lower case leaves a path
// behind. Searches then try the empty path and fail the same way each time, and a later Open still
// succeeds.
TEST_F(DictionaryTest, FailedOpenLeavesItClosedAndRetryable) {
    const auto missing = (dir.Path() / "missing.dat").string();
    EXPECT_EQ(ErrorOf([&] { dictionary.Open(missing); }),
              "Cannot open the file \"" + missing + "\".");
    const auto bad = dir.Write("bad.dat", "lexiconarium Dictionary" + std::string(600, '\0'));
    EXPECT_EQ(ErrorOf([&] { dictionary.Open(bad); }), "Error in the dictionary header.");
    EXPECT_EQ(dictionary.FileName(), "");

    // Unopened: every search that needs words names an empty path.
    std::int32_t cursor = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(ErrorOf([&] { dictionary.FindFirst(cursor, "228"); }),
                  "Cannot open the file \"\".");
    }
    OpenBytes(CatActBat());
    EXPECT_EQ(dictionary.FindFirst(cursor, "228"), "CAT");
}

// The case of a letter is flipped at 0, 5 and 22, and byte 23, the NUL ending the 24-byte
// signature, is replaced by a space. Any one changed byte, the trailing NUL included, refuses the
// file.
TEST_F(DictionaryTest, SignatureMustMatchEveryByte) {
    for (const std::size_t at : {0u, 5u, 22u, 23u}) {
        std::string bytes = CatActBat();
        bytes[at] = at == 23 ? ' ' : static_cast<char>(bytes[at] ^ 0x20);
        TDictionary fresh;
        const auto path = dir.Write("sig.dat", bytes);
        EXPECT_EQ(ErrorOf([&] { fresh.Open(path); }), "Error in the dictionary header.")
            << "byte " << at;
    }
}

// Open keeps only the path. Removing the file makes the first search fail and leaves the words
// unloaded, and writing it back under the same name lets the next search succeed.
TEST_F(DictionaryTest, FileGoneBeforeFirstSearchFailsUntilItIsBack) {
    const auto path = OpenBytes(CatActBat());
    std::filesystem::remove(path);
    std::int32_t cursor = 0;
    EXPECT_EQ(ErrorOf([&] { dictionary.FindFirst(cursor, "228"); }),
              "Cannot open the file \"" + path + "\".");
    EXPECT_FALSE(dictionary.IsLoaded());
    dir.Write("dict.dat", CatActBat());
    EXPECT_EQ(dictionary.FindFirst(cursor, "228"), "CAT");
}

// Once loaded, the words stay in memory: overwriting the file with DOG or deleting it changes no
// answer.
TEST_F(DictionaryTest, LoadedWordsOutliveChangesToTheFile) {
    const auto path = OpenBytes(CatActBat());
    EXPECT_EQ(dictionary.WordsOf("228").size(), 3u);
    dir.Write("dict.dat", EncodeDictionary({"DOG"}));
    EXPECT_EQ(dictionary.WordsOf("228").size(), 3u);
    std::filesystem::remove(path);
    std::int32_t cursor = 0;
    EXPECT_EQ(dictionary.FindFirst(cursor, "228"), "CAT");
}

// Thousands of words crowd the index's buckets: every group must still get
// exactly what a scan of the records gives, in file order.
TEST_F(DictionaryTest, IndexAgreesWithTheScanOnAManyWordFile) {
    // The fixed seed makes the run the same each time. The alphabet includes lower-case 'a' and
    // '-', so many words can never match, and only the digits 2 to 9 are used for groups.
    std::mt19937 random(16);
    const auto text = [&](std::string_view alphabet, int longest) {
        return testing::RandomText(random, alphabet, longest);
    };
    std::vector<std::string> words;
    words.reserve(6000);
    for (int i = 0; i < 6000; ++i) {
        words.push_back(text("ABCDEFGHIJKLMNOPQRSTUVWXYZAEIOUa-", 5));
    }
    OpenBytes(EncodeDictionary(words, 7));
    for (int i = 0; i < 3000; ++i) {
        const std::string group = text("23456789", 5);
        std::vector<std::string> scanned;
        std::int32_t cursor = 0;
        for (auto w = dictionary.FindFirst(cursor, group); !w.empty();
             w = dictionary.FindNext(cursor, group)) {
            scanned.push_back(w);
        }
        const auto indexed = dictionary.WordsOf(group);
        // WordsOf returns views and the scan returns strings, so the views are copied to strings
        // for the comparison.
        ASSERT_EQ(std::vector<std::string>(indexed.begin(), indexed.end()), scanned) << group;
    }
}

// What a file says of each word: the ranked bytes of today's files, the
// level alone from an older one (its second byte counted forms, not uses),
// and zeros where a record ends before its bytes.
TEST_F(DictionaryTest, ReadsTheRanksBesideEachWord) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::tuple<std::uint8_t, bool, std::uint8_t, std::uint8_t, std::uint8_t>> want;
    };
    const auto record = [](std::string word, const std::string& after, std::size_t size) {
        word += '\0';
        word += after;
        word.resize(size, '\0');
        return word;
    };
    const auto file = [](std::string_view text1, std::int32_t size,
                         const std::vector<std::string>& records) {
        std::string bytes = format::EncodeHeader(
            {std::string(text1), {}, static_cast<std::int32_t>(records.size()), size});
        for (const auto& r : records) {
            bytes += r;
        }
        return bytes;
    };
    // In the older file only the first byte after the word's NUL is used, for both level and name
    // mark, and frequency stays 0. In the cut-short ranked file the 7-byte records end after two
    // bytes, so classes and flags read as zero.
    const Case cases[] = {
        {"ranked",
         format::EncodeLeveledDictionary({{"BALL", 35, false, 37, 3, 0},
                                          {"CALL", 10, false, 46, 3, format::kReviewedFlag},
                                          {"CALK", 50, true, 0, 0, format::kUnwelcomeFlag}}),
         {{35, false, 37, 3, 0}, {10, false, 46, 3, 1}, {50, true, 0, 0, 2}}},
        {"older, with levels and forms",
         file(format::kLevelsText, 7,
              {record("BALL", "\x23\x02", 7), record("CALL", "\x8A\x03", 7)}),
         {{35, false, 0, 0, 0}, {10, true, 0, 0, 0}}},
        {"ranked, records cut short",
         file(format::kRankedText, 7,
              {record("BALL", "\x23\x25", 7), record("CALL", "\x0A\x2E", 7)}),
         {{35, false, 37, 0, 0}, {10, false, 46, 0, 0}}},
        {"no ranks",
         EncodeDictionary({"BALL", "CALL"}),
         {{0, false, 0, 0, 0}, {0, false, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        TDictionary d;
        d.Open(dir.Write("ranked.dat", c.bytes));
        std::vector<std::tuple<std::uint8_t, bool, std::uint8_t, std::uint8_t, std::uint8_t>> got;
        // In every case the words BALL, CALL and CALK all belong to group 2255, so each record
        // comes back in file order.
        for (const auto& w : d.LeveledWordsOf("2255")) {
            got.emplace_back(w.level, w.name, w.frequency, w.classes, w.flags);
        }
        EXPECT_EQ(got, c.want) << c.what;
    }
}

// Words that run on: looked up key by key at first, through a table of
// prefixes once a process has asked for many; both give what a scan of
// every record gives, in record order.
// The words of letters only that start with the group's keys and run on by
// 1 to extra letters, in file order, found by reading every word.
std::vector<std::string> RunningPastByScan(const std::vector<std::string>& words,
                                           const std::string& group, std::size_t extra) {
    // The reference answer for WordsRunningPast: words made only of A to Z, longer than the group
    // by 1 to extra letters, whose first group-size letters give the group's keys. With group 228
    // and extra 2, CATS is kept, while CAT (not longer) and CATTLE (three letters more) are not.
    std::vector<std::string> found;
    for (const auto& w : words) {
        const bool letters = !w.empty() && std::all_of(w.begin(), w.end(),
                                                       [](char c) { return c >= 'A' && c <= 'Z'; });
        std::string keys;
        for (const char c : w.substr(0, std::min(w.size(), group.size()))) {
            // A character outside A to Z takes the table's first digit, but such a word already
            // fails the letters test, so that digit never decides a match.
            keys += "22233344455566677778889999"[c >= 'A' && c <= 'Z' ? c - 'A' : 0];
        }
        if (letters && w.size() > group.size() && w.size() <= group.size() + extra &&
            keys == group) {
            found.push_back(w);
        }
    }
    return found;
}

std::vector<std::string> RandomWords(std::mt19937& random) {
    std::vector<std::string> words;
    words.reserve(4000);
    for (int i = 0; i < 4000; ++i) {
        words.push_back(testing::RandomText(random, "ABCDEFGHIJKLMNOPQRSTUVWXYZAEIOUa-", 7));
    }
    return words;
}

std::vector<std::string> TextsOf(const std::vector<TFoundWord>& found) {
    std::vector<std::string> texts;
    texts.reserve(found.size());
    for (const auto& w : found) {
        texts.emplace_back(w.text);
    }
    return texts;
}

// Here extra cycles from 1 to 4. An empty group is expected to give nothing, so the scan is not
// consulted for it.
TEST_F(DictionaryTest, WordsRunningPastAgreeWithAScanEitherWay) {
    std::mt19937 random(17);
    const std::vector<std::string> words = RandomWords(random);
    OpenBytes(EncodeDictionary(words, 9));
    for (int i = 0; i < 600; ++i) {  // past the point where the table is built
        const std::string group = testing::RandomText(random, "23456789", 4);
        const std::size_t extra = 1 + i % 4;
        ASSERT_EQ(
            TextsOf(dictionary.WordsRunningPast(group, extra)),
            group.empty() ? std::vector<std::string>{} : RunningPastByScan(words, group, extra))
            << i << ": " << group << " +" << extra;
    }
}

// Threads asking while the table is built ahead get what a scan gives,
// before it is ready (by lookups) and after.
TEST_F(DictionaryTest, WordsRunningPastAgreeWithAScanWhileTheTableIsBuiltAhead) {
    std::mt19937 random(23);
    const std::vector<std::string> words = RandomWords(random);
    OpenBytes(EncodeDictionary(words, 9));
    std::vector<std::string> groups;
    groups.reserve(400);
    for (int i = 0; i < 400; ++i) {
        groups.push_back(testing::RandomText(random, "23456789", 4));
    }
    // Building the table loads the words at once, so IsLoaded is already true. Three threads then
    // ask while the table may still be under construction.
    ASSERT_TRUE(dictionary.StartBuildingPrefixTable());
    EXPECT_TRUE(dictionary.IsLoaded());
    // Thread t writes only the slots t × groups.size() + i, so the threads share no slot and need
    // no lock.
    std::vector<std::vector<std::string>> got(3 * groups.size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < groups.size(); ++i) {
                got[t * groups.size() + i] =
                    TextsOf(dictionary.WordsRunningPast(groups[i], 1 + i % 4));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (std::size_t k = 0; k < got.size(); ++k) {
        const auto& group = groups[k % groups.size()];
        // k % groups.size() recovers i, giving the same group and extra that thread used.
        const std::size_t extra = 1 + (k % groups.size()) % 4;
        ASSERT_EQ(got[k], group.empty() ? std::vector<std::string>{}
                                        : RunningPastByScan(words, group, extra))
            << k << ": " << group << " +" << extra;
    }
}

}  // namespace
}  // namespace keyloom
