// keyloom-dict end to end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/DictionaryFormat.h"
#include "dictionary/Dictionary.h"
#include "support/RunProgram.h"

namespace keyloom {
namespace {

using testing::RunProgram;
using WordLevels = std::vector<std::pair<std::string, int>>;

// Each record's word and the byte after its NUL, read straight from the file.
// Each word with the byte after its NUL: the level, the top bit set for a
// proper name or an abbreviation.
WordLevels ReadLevels(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto count = format::ReadInt32LE(bytes.data() + format::kWordCountOffset);
    const auto size = format::ReadInt32LE(bytes.data() + format::kRecordSizeOffset);
    WordLevels words;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::size_t at =
            format::kHeaderSize + static_cast<std::size_t>(k) * static_cast<std::size_t>(size);
        const std::string word = bytes.data() + at;
        words.emplace_back(word, static_cast<unsigned char>(bytes[at + word.size() + 1]));
    }
    return words;
}

TEST(DictTool, BuildsASortedDictionaryAndDescribesIt) {
    testing::TTempDir dir;
    const auto list = dir.Write("list.txt", "zebra\r\nAaron's\napple\nApple\nox\n");
    const auto out = (dir.Path() / "words.dat").string();
    auto result = RunProgram(KEYLOOM_DICT, {"build", "-o", out, "--min-length", "3", list});
    ASSERT_EQ(result.status, 0) << result.err;

    TDictionary dictionary;
    dictionary.Open(out);
    EXPECT_EQ(dictionary.WordCount(), 2);
    EXPECT_EQ(dictionary.RecordSize(), 6);
    EXPECT_EQ(dictionary.HeaderText2(), "Built from list.txt");
    EXPECT_EQ(dictionary.WordsOf("27753").size(), 1u);  // APPLE

    result = RunProgram(KEYLOOM_DICT, {"info", out});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Word count:   2\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Records held: 2\n"), std::string::npos) << result.out;
}

TEST(DictTool, BadInputLeavesNoOutputFile) {
    testing::TTempDir dir;
    const auto out = (dir.Path() / "words.dat").string();
    const std::vector<std::vector<std::string>> failures = {
        {"build", "-o", out, (dir.Path() / "missing.txt").string()},
        {"build", "-o", out, dir.Path().string()},
        {"build", "-o", out, "--min-length", "x", dir.Write("l", "a\n")},
        {"build", "-o", (dir.Path() / "no" / "such" / "dir.dat").string(), dir.Write("m", "a\n")},
        {"build"},
        {"info", (dir.Path() / "missing.dat").string()},
        {"frob"}};
    for (const auto& args : failures) {
        const auto result = RunProgram(KEYLOOM_DICT, args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_NE(result.err, "") << args.back();
        EXPECT_FALSE(std::filesystem::exists(out)) << args.back();
    }
}

TEST(DictTool, BuildsFromScowlWithTheMostCommonLevelOfEachWord) {
    testing::TTempDir scowl;
    scowl.Write("english-words.10", "the\ncall\nball's\n");
    scowl.Write("english-words.35", "ball\ncalk\ncaf\xC3\xA9\n");
    scowl.Write("english-words.50", "call\nCalk\n");
    scowl.Write("english-words.70", "rare\n");
    scowl.Write("american-words.20", "color\n");
    scowl.Write("british-words.20", "colour\n");
    scowl.Write("english-upper.10", "I\nJohn\n");
    scowl.Write("english-upper.50", "FedEx\n");
    scowl.Write("english-abbreviations.20", "USPS\n");
    scowl.Write("english-abbreviations.35", "GMT\n");
    testing::TTempDir dir;
    const auto out = (dir.Path() / "words.dat").string();
    auto result = RunProgram(
        KEYLOOM_DICT, {"build", "--scowl", scowl.Path().string(), "-o", out, "--max-level", "50",
                       "--max-name-level", "35", "--max-abbreviation-level=20"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Wrote 9 words"), std::string::npos) << result.out;
    EXPECT_EQ(ReadLevels(out), (WordLevels{{"BALL", 35},
                                           {"CAFE", 35},
                                           {"CALK", 35},
                                           {"CALL", 10},
                                           {"COLOR", 20},
                                           {"I", 10 | format::kNameBit},
                                           {"JOHN", 10 | format::kNameBit},
                                           {"THE", 10},
                                           {"USPS", 20 | format::kNameBit}}));

    // A reader that stops at the NUL sees the same words.
    TDictionary dictionary;
    dictionary.Open(out);
    EXPECT_EQ(dictionary.HeaderText1(), format::kRankedText);
    EXPECT_EQ(dictionary.WordsOf("2255"), (std::vector<std::string_view>{"BALL", "CALK", "CALL"}));

    result = RunProgram(KEYLOOM_DICT, {"info", out});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Level 10:     4\nLevel 20:     2\nLevel 35:     3\n"),
              std::string::npos)
        << result.out;
}

TEST(DictTool, InfoShowsNoLevelsForAPlainList) {
    testing::TTempDir dir;
    const auto out = (dir.Path() / "words.dat").string();
    ASSERT_EQ(RunProgram(KEYLOOM_DICT, {"build", "-o", out, dir.Write("l", "cat\n")}).status, 0);
    const auto result = RunProgram(KEYLOOM_DICT, {"info", out});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.find("Level"), std::string::npos) << result.out;
}

// The records in a sparse file's holes count as empty words of level 0
// without being read one by one; the data's records count as they say.
TEST(DictTool, InfoCountsTheLevelsOfASparseFile) {
    testing::TTempDir dir;
    constexpr std::int32_t kSize = 4;
    constexpr std::int32_t kCount = 0x7FFFFFFF / kSize;
    const auto path = dir.Write(
        "sparse.dat", format::EncodeHeader({std::string(format::kRankedText), "", kCount, kSize}) +
                          std::string("AB\0\x0a", 4));
    const std::uint64_t area = std::uint64_t{kCount} * kSize;
    std::filesystem::resize_file(path, format::kHeaderSize + area);
    {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(format::kHeaderSize + area - kSize));
        file.write("CD\0\x94", kSize);  // a name of level 20
    }
    const auto result = RunProgram(KEYLOOM_DICT, {"info", path});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Records held: " + std::to_string(kCount) +
                              "\nLevel 0:      " + std::to_string(kCount - 2) +
                              "\nLevel 10:     1\nLevel 20:     1\nNo frequency: " +
                              std::to_string(kCount) + "\n"),
              std::string::npos)
        << result.out;
}

TEST(DictTool, BundledDictionaryHoldsTheWordList) {
    TDictionary dictionary;
    dictionary.Open(KEYLOOM_BUNDLED_DICT);
    EXPECT_GT(dictionary.WordCount(), 60000);
    EXPECT_EQ(dictionary.WordsOf("3569377"), (std::vector<std::string_view>{"FLOWERS"}));
}

TEST(DictTool, LeavesOutOffensiveWordsUnlessAskedToKeepThem) {
    testing::TTempDir dir;
    const auto list = dir.Write("list.txt", "call\nfuck\nNigger\nscunthorpe\n");
    const auto out = (dir.Path() / "words.dat").string();
    auto result = RunProgram(KEYLOOM_DICT, {"build", "-o", out, list});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(" 2 offensive left out"), std::string::npos) << result.out;
    EXPECT_EQ(ReadLevels(out), (WordLevels{{"CALL", 0}, {"SCUNTHORPE", 0}}));

    result = RunProgram(KEYLOOM_DICT, {"build", "--keep-offensive", "-o", out, list});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadLevels(out).size(), 4u);
}

TEST(DictTool, BundledDictionaryHoldsNoOffensiveWord) {
    std::set<std::string> offensive;
    std::ifstream file(KEYLOOM_OFFENSIVE_WORDS);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') {
            offensive.insert(line);
        }
    }
    ASSERT_TRUE(offensive.count("KKK"));
    const auto words = ReadLevels(KEYLOOM_BUNDLED_DICT);
    ASSERT_GT(words.size(), 10000u);
    for (const auto& [word, level] : words) {
        EXPECT_EQ(offensive.count(word), 0u) << word;
    }
}

TEST(DictTool, BundledDictionaryCarriesScowlLevels) {
    TDictionary dictionary;
    dictionary.Open(KEYLOOM_BUNDLED_DICT);
    ASSERT_EQ(dictionary.HeaderText1(), format::kRankedText);
    std::map<std::string, int> levels;
    for (const auto& [word, level] : ReadLevels(KEYLOOM_BUNDLED_DICT)) {
        levels[word] = level;
    }
    const std::pair<const char*, int> common[] = {{"CALL", 10}, {"MY", 10}, {"GO", 10}};
    for (const auto& [word, level] : common) {
        EXPECT_EQ(levels[word], level) << word;
    }
    EXPECT_GT(levels["FLOWERS"], 0);
}

// How often words are used orders the words of one level: CASH before
// BASH, CALL before BALL; the words of the counts' table, and only they,
// have a frequency.  Info shows how many words each frequency has.
TEST(DictTool, BundledDictionaryCarriesFrequencies) {
    TDictionary dictionary;
    dictionary.Open(KEYLOOM_BUNDLED_DICT);
    const auto frequencyOf = [&](std::string_view word) {
        std::string digits;
        for (const char c : word) {
            digits += "22233344455566677778889999"[c - 'A'];
        }
        for (const auto& w : dictionary.LeveledWordsOf(digits)) {
            if (w.text == word) {
                return int{w.frequency};
            }
        }
        return -1;
    };
    const std::pair<const char*, const char*> commoner[] = {
        {"CASH", "BASH"}, {"CALL", "BALL"}, {"THE", "CALL"}, {"PLUMBER", "SLUMBER"}};
    for (const auto& [common, rare] : commoner) {
        EXPECT_GT(frequencyOf(common), frequencyOf(rare)) << common << " " << rare;
    }
    // Zipf values: THE about 7.5, CALL 5.9; a word the counts lack has 0.
    EXPECT_NEAR(frequencyOf("THE"), 75, 2);
    EXPECT_NEAR(frequencyOf("CALL"), 59, 2);
    EXPECT_EQ(frequencyOf("USPS"), 0);

    const auto result = RunProgram(KEYLOOM_DICT, {"info", KEYLOOM_BUNDLED_DICT});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("\nZipf 5 to 6:  "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nNo frequency: "), std::string::npos) << result.out;
}

// WordNet's irregular verb forms are marked, save those that are verbs of
// their own (FOUND), and info says so as it says a brand is listed.
TEST(DictTool, BundledDictionaryMarksIrregularVerbForms) {
    const std::pair<const char*, bool> cases[] = {
        {"KNEW", true},   {"MET", true},   {"GOT", true},
        {"FOUND", false}, {"GROW", false}, {"USPS", false},
    };
    std::vector<std::string> args = {"info", KEYLOOM_BUNDLED_DICT};
    for (const auto& c : cases) {
        args.emplace_back(c.first);
    }
    const auto result = RunProgram(KEYLOOM_DICT, args);
    ASSERT_EQ(result.status, 0) << result.err;
    for (const auto& [word, irregular] : cases) {
        const auto at = result.out.find(std::string("\n") + word + ": in the dictionary");
        ASSERT_NE(at, std::string::npos) << word << "\n" << result.out;
        const auto line = result.out.substr(at + 1, result.out.find('\n', at + 1) - at - 1);
        EXPECT_EQ(line.find(", an irregular verb form") != std::string::npos, irregular) << line;
    }
}

// Each language's dictionary gives one of its everyday words back, accents
// folded, through the command-line tool.
TEST(DictTool, LanguageDictionariesGiveTheirCommonWords) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"dict-en-GB.dat", "265687", "COLOUR"}, {"dict-de.dat", "3863", "FUNF"},
        {"dict-de.dat", "7872773", "STRASSE"},  {"dict-fr.dat", "32653", "ECOLE"},
        {"dict-es.dat", "6466", "NINO"},        {"dict-it.dat", "24882", "CITTA"}};
    for (const auto& [file, number, word] : cases) {
        const std::string path = std::string(KEYLOOM_BIN_DIR) + "/" + file;
        const auto result = RunProgram(KEYLOOM_CONVERT, {"--dict", path, number});
        EXPECT_EQ(result.status, 0) << file << ": " << result.err;
        EXPECT_NE(("\n" + result.out).find(std::string("\n") + word + "\n"), std::string::npos)
            << file << " " << number << ":\n"
            << result.out;
    }
    TDictionary british;
    british.Open(std::string(KEYLOOM_BIN_DIR) + "/dict-en-GB.dat");
    EXPECT_EQ(british.HeaderText1(), format::kRankedText);
}

}  // namespace
}  // namespace keyloom
