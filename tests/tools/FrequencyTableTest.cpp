// The table of word counts that keyloom-dict turns into frequency bytes.

#include <gtest/gtest.h>

#include "base/Exception.h"
#include "tools/dict/Frequencies.h"
#include "tools/dict/ReviewedLists.h"

namespace keyloom::wordlist {
namespace {

TEST(TFrequencyTable, ZipfTenthsFromCountsAndTheTotal) {
    // A billion words in all: a count is uses in a billion, Zipf its log10.
    const TFrequencyTable table(
        "# comment\n#total 1000000000\nTHE\t50000000\nCALL\t1000000\n"
        "BASH\t3000\nRARE\t1\n");
    const std::pair<const char*, int> cases[] = {{"THE", 77}, {"CALL", 60},  {"BASH", 35},
                                                 {"RARE", 1}, {"ABSENT", 0}, {"call", 0}};
    for (const auto& [word, byte] : cases) {
        EXPECT_EQ(table.ByteOf(word), byte) << word;
    }
}

TEST(TFrequencyTable, WithoutATotalTheCountsAreTheCorpus) {
    const TFrequencyTable table("A\t10\nB\t90\n");
    EXPECT_EQ(table.ByteOf("B"), 90);  // 0.9 of a billion: Zipf 8.95
}

TEST(TFrequencyTable, MalformedLinesAreRefused) {
    for (const char* text : {"THE 12\n", "THE\t\n", "THE\t12x\n", "#total many\n"}) {
        EXPECT_THROW(TFrequencyTable{text}, keyloom::Exception) << text;
    }
}

TEST(TFrequencyTable, BuiltinTableHoldsEverydayWords) {
    const auto& table = TFrequencyTable::Builtin();
    EXPECT_GT(table.Size(), 50000u);
    EXPECT_GT(table.ByteOf("CASH"), table.ByteOf("BASH"));
    EXPECT_GT(table.ByteOf("BASH"), 0);
}

TEST(ReviewedLists, FirstFieldOfEachLineInUpperCase) {
    const auto words = ListWords(
        "# comment\nUSPS\tthe postal service\nMary\t1234\nAT&T\tno\n"
        "  \nFEDEX # a brand\nCDC\r\n");
    EXPECT_EQ(words, (std::unordered_set<std::string>{"USPS", "MARY", "FEDEX", "CDC"}));
}

}  // namespace
}  // namespace keyloom::wordlist
