// keyloom-dict end to end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFormat.h"
#include "support/RunProgram.h"

namespace keyloom {
namespace {

using testing::RunProgram;
// A record as read straight from the file: the word, then the level byte
// (with the name bit) and the forms byte after its NUL, where the record
// has them.
struct Record {
    std::string word;
    int level = 0;
    bool name = false;
    int forms = 0;
    bool operator==(const Record&) const = default;
};

void PrintTo(const Record& r, std::ostream* os) {
    *os << r.word << " " << r.level << (r.name ? " name " : " ") << r.forms;
}

std::vector<Record> ReadRecords(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const auto count = format::ReadInt32LE(bytes.data() + format::kWordCountOffset);
    const auto size =
        static_cast<std::size_t>(format::ReadInt32LE(bytes.data() + format::kRecordSizeOffset));
    std::vector<Record> records;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::string_view record(bytes.data() + format::kHeaderSize + k * size, size);
        Record r{std::string(record.substr(0, record.find('\0')))};
        const auto byteAt = [&](std::size_t i) {
            return i < size ? static_cast<unsigned char>(record[i]) : 0;
        };
        r.level = byteAt(r.word.size() + 1) & ~format::kNameBit;
        r.name = (byteAt(r.word.size() + 1) & format::kNameBit) != 0;
        r.forms = byteAt(r.word.size() + 2);
        records.push_back(r);
    }
    return records;
}

std::vector<std::string> WordsOf(const std::vector<Record>& records) {
    std::vector<std::string> words;
    for (const auto& r : records) {
        words.push_back(r.word);
    }
    return words;
}

TEST(DictTool, BuildsASortedDictionaryAndDescribesIt) {
    testing::TempDir dir;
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
    testing::TempDir dir;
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
    testing::TempDir scowl;
    scowl.Write("english-words.10", "the\ncall\ncalls\nball's\nmay\n");
    scowl.Write("english-words.35", "ball\ncalk\ncaf\xC3\xA9\ncalled\nreading\n");
    scowl.Write("english-words.50", "call\nCalk\ncalling\n");
    scowl.Write("english-words.70", "rare\n");
    scowl.Write("american-words.20", "color\n");
    scowl.Write("british-words.20", "colour\n");
    scowl.Write("english-upper.10", "I\nJohn\nReading\n");
    scowl.Write("english-upper.35", "May\n");
    scowl.Write("english-upper.50", "FedEx\n");
    scowl.Write("english-abbreviations.20", "USPS\n");
    scowl.Write("english-abbreviations.35", "GMT\n");
    testing::TempDir dir;
    const auto out = (dir.Path() / "words.dat").string();
    auto result = RunProgram(
        KEYLOOM_DICT, {"build", "--scowl", scowl.Path().string(), "-o", out, "--max-level", "50",
                       "--max-name-level", "35", "--max-abbreviation-level=20"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Wrote 14 words"), std::string::npos) << result.out;
    // CALL has two forms at its level or below (CALLS at 10, CALLED at 35
    // is rarer, CALLING at 50 too): only CALLS counts.  READING is a name at
    // level 10 before an everyday word at 35; MAY an everyday word at 10.
    EXPECT_EQ(ReadRecords(out), (std::vector<Record>{{"BALL", 35},
                                                     {"CAFE", 35},
                                                     {"CALK", 35},
                                                     {"CALL", 10, false, 1},
                                                     {"CALLED", 35},
                                                     {"CALLING", 50},
                                                     {"CALLS", 10},
                                                     {"COLOR", 20},
                                                     {"I", 10, true},
                                                     {"JOHN", 10, true},
                                                     {"MAY", 10},
                                                     {"READING", 10, true},
                                                     {"THE", 10},
                                                     {"USPS", 20, true}}));

    // A reader that stops at the NUL sees the same words.
    TDictionary dictionary;
    dictionary.Open(out);
    EXPECT_EQ(dictionary.HeaderText1(), format::kLevelsText);
    EXPECT_EQ(dictionary.WordsOf("2255"), (std::vector<std::string_view>{"BALL", "CALK", "CALL"}));

    result = RunProgram(KEYLOOM_DICT, {"info", out});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Level 10:     7 (3 names and abbreviations)\n"
                              "Level 20:     2 (1 names and abbreviations)\n"
                              "Level 35:     4 (0 names and abbreviations)\n"
                              "Level 50:     1 (0 names and abbreviations)\n"),
              std::string::npos)
        << result.out;
}

TEST(DictTool, InfoShowsNoLevelsForAPlainList) {
    testing::TempDir dir;
    const auto out = (dir.Path() / "words.dat").string();
    ASSERT_EQ(RunProgram(KEYLOOM_DICT, {"build", "-o", out, dir.Write("l", "cat\n")}).status, 0);
    const auto result = RunProgram(KEYLOOM_DICT, {"info", out});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.find("Level"), std::string::npos) << result.out;
}

TEST(DictTool, BundledDictionaryHoldsTheWordList) {
    TDictionary dictionary;
    dictionary.Open(KEYLOOM_BUNDLED_DICT);
    EXPECT_GT(dictionary.WordCount(), 60000);
    EXPECT_EQ(dictionary.WordsOf("3569377"), (std::vector<std::string_view>{"FLOWERS"}));
}

TEST(DictTool, LeavesOutOffensiveWordsUnlessAskedToKeepThem) {
    testing::TempDir dir;
    const auto list = dir.Write("list.txt", "call\nfuck\nNigger\nscunthorpe\n");
    const auto out = (dir.Path() / "words.dat").string();
    auto result = RunProgram(KEYLOOM_DICT, {"build", "-o", out, list});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(" 2 offensive left out"), std::string::npos) << result.out;
    EXPECT_EQ(WordsOf(ReadRecords(out)), (std::vector<std::string>{"CALL", "SCUNTHORPE"}));

    result = RunProgram(KEYLOOM_DICT, {"build", "--keep-offensive", "-o", out, list});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadRecords(out).size(), 4u);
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
    const auto records = ReadRecords(KEYLOOM_BUNDLED_DICT);
    ASSERT_GT(records.size(), 10000u);
    for (const auto& record : records) {
        EXPECT_EQ(offensive.count(record.word), 0u) << record.word;
    }
}

TEST(DictTool, BundledDictionaryCarriesScowlLevels) {
    TDictionary dictionary;
    dictionary.Open(KEYLOOM_BUNDLED_DICT);
    ASSERT_EQ(dictionary.HeaderText1(), format::kLevelsText);
    std::map<std::string, Record> records;
    for (const auto& record : ReadRecords(KEYLOOM_BUNDLED_DICT)) {
        records[record.word] = record;
    }
    const Record common[] = {
        {"CALL", 10, false, 3}, {"MY", 10}, {"GO", 10, false, 2}, {"JOHN", 10, true}};
    for (const auto& record : common) {
        EXPECT_EQ(records[record.word], record);
    }
    EXPECT_GT(records["FLOWERS"].level, 0);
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
    EXPECT_EQ(british.HeaderText1(), format::kLevelsText);
}

}  // namespace
}  // namespace keyloom
