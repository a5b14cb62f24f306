// Reading a record back gives what the encoders wrote, and a record that
// is cut short or runs on reads as nothing rather than as its neighbour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DictionaryFormat.h"

namespace keyloom::format {

// Lets gtest print a failing TRecordRanks field by field. It is found through the namespace of the
// type it prints.
void PrintTo(const TRecordRanks& r, std::ostream* out) {
    *out << "level " << int(r.level) << (r.name ? " name" : "") << " frequency " << int(r.frequency)
         << " classes " << int(r.classes) << " flags " << int(r.flags);
}

namespace {

using namespace std::string_literals;

TEST(DictionaryRecord, ReadsTheBytesAfterTheWordsNul) {
    struct Case {
        std::string record;
        TRankBytes kept;
        std::string word;
        bool ends;
        TRecordRanks ranks;
    };
    // The first three cases read one record under each kept setting. kLevel keeps only the level
    // and name; kNone leaves every rank at zero. A record that stops after one rank byte still
    // gives what that byte holds.
    const Case cases[] = {
        {"CAT\0\x8a\x2d\x03\x01"s, TRankBytes::kAll, "CAT", true, {10, true, 45, 3, 1}},
        {"CAT\0\x8a\x2d\x03\x01"s, TRankBytes::kLevel, "CAT", true, {10, true, 0, 0, 0}},
        {"CAT\0\x8a\x2d\x03\x01"s, TRankBytes::kNone, "CAT", true, {}},
        {"CAT\0\x14"s, TRankBytes::kAll, "CAT", true, {20, false, 0, 0, 0}},  // cut short
        {"CAT\0"s, TRankBytes::kAll, "CAT", true, {}},
        {"CATS"s, TRankBytes::kAll, "CATS", false, {}},  // runs on: no bytes of its own
        {"\0\x32\x40\0\0"s, TRankBytes::kAll, "", true, {50, false, 64, 0, 0}},
        {""s, TRankBytes::kAll, "", false, {}},
    };
    for (const auto& c : cases) {
        // ends is true only when a NUL closes the word inside the record. Without one, as with
        // "CATS" or an empty record, the bytes after the word do not belong to it, so every rank
        // reads as zero.
        const auto word = OwnWordOf(c.record);
        EXPECT_EQ(word.text, c.word) << c.record;
        EXPECT_EQ(word.ends, c.ends) << c.record;
        EXPECT_EQ(RanksOf(c.record, c.kept), c.ranks) << c.record;
    }
}

TEST(DictionaryRecord, WordAtRunsOnToTheNextNulOrTheEnd) {
    // The records are of unequal length, and WordAt accepts any offset. It reads up to the next
    // NUL, so offset 2, which is the NUL itself, gives an empty word, as do offsets at or past the
    // end.
    const std::string block = "AB\0CDEF\0G"s;
    EXPECT_EQ(WordAt(block, 0), "AB");
    EXPECT_EQ(WordAt(block, 2), "");
    EXPECT_EQ(WordAt(block, 3), "CDEF");  // past a 2-byte record into the next
    EXPECT_EQ(WordAt(block, 8), "G");     // the last, without a NUL
    EXPECT_EQ(WordAt(block, 9), "");
    EXPECT_EQ(WordAt(block, 100), "");
}

TEST(DictionaryRecord, RankBytesFollowTheFirstHeaderText) {
    // The first header text decides which rank bytes a record carries. kRankedText gives all of
    // them, kLevelsText only the level, and the other texts tried here give none.
    EXPECT_EQ(RankBytesOf(kRankedText), TRankBytes::kAll);
    EXPECT_EQ(RankBytesOf(kLevelsText), TRankBytes::kLevel);
    EXPECT_EQ(RankBytesOf("Keyloom dictionary"), TRankBytes::kNone);
    EXPECT_EQ(RankBytesOf(""), TRankBytes::kNone);
}

TEST(DictionaryRecord, ReadsBackWhatTheLeveledEncoderWrote) {
    const std::vector<TLeveledWord> words = {
        {"A", 10, false, 77, 0x01, 0},
        {"PARIS", 35, true, 48, 0x02, kReviewedFlag},
        {"TORTURE", 95, false, 0, 0xFF, kUnwelcomeFlag | kReviewedFlag},
        {"ZZZ", kUnknownLevel, true, 255, 0, 0},
    };
    const std::string bytes = EncodeLeveledDictionary(words, "test");
    // The encoder's header holds the ranked text, the record size and the word count. Record k
    // then starts at kHeaderSize plus k times that size, in the order the words were given.
    ASSERT_EQ(RankBytesOf(ReadTextField(bytes.data() + kText1Offset)), TRankBytes::kAll);
    const auto size = static_cast<std::size_t>(ReadInt32LE(bytes.data() + kRecordSizeOffset));
    ASSERT_EQ(ReadInt32LE(bytes.data() + kWordCountOffset), 4);
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string_view record(bytes.data() + kHeaderSize + k * size, size);
        const auto& w = words[k];
        EXPECT_EQ(OwnWordOf(record).text, w.word);
        EXPECT_EQ(RanksOf(record, TRankBytes::kAll),
                  (TRecordRanks{w.level, w.name, w.frequency, w.classes, w.flags}))
            << w.word;
    }
}

}  // namespace
}  // namespace keyloom::format
