// Dictionary files that break the format's rules: none may crash, hang,
// read outside the loaded words or allocate more than the file holds.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFormat.h"
#include "support/TempDir.h"

namespace keyloom {
namespace {

using format::EncodeHeader;
using format::Header;

std::string Records(const std::string& area) {
    return area;
}

struct HostileCase {
    const char* name;
    std::string bytes;
    const char* openError;  // nullptr: opens
    const char* group;
    std::vector<std::string> words;  // what FindFirst/FindNext yield
    std::int32_t endCursor;          // where the search's cursor stops
};

std::string WithHeader(std::int32_t count, std::int32_t size, const std::string& area) {
    return EncodeHeader(Header{"", "", count, size}) + Records(area);
}

const std::string kTwoCats = std::string("CAT\0", 4) + std::string("ACT\0", 4);

std::vector<HostileCase> Cases() {
    return {
        {"NegativeWordCount", WithHeader(-3, 4, kTwoCats), nullptr, "228", {}, 0},
        {"NegativeRecordSize", WithHeader(2, -4, kTwoCats), nullptr, "228", {}, 0},
        {"BothNegative", WithHeader(-2, -4, kTwoCats), nullptr, "228", {}, 0},
        {"ZeroRecordSize", WithHeader(2, 0, kTwoCats), nullptr, "228", {}, 0},
        {"ClaimsTwoBillionRecords",
         WithHeader(INT32_MAX, 1, kTwoCats + std::string(48, 'Q')),
         nullptr,
         "228",
         {"CAT", "ACT"},
         INT32_MAX},
        {"ProductOverflows32Bits",
         WithHeader(65536, 65536, kTwoCats),
         nullptr,
         "228",
         {"CAT"},
         INT32_MAX},
        {"AreaShorterThanStated", WithHeader(5, 4, kTwoCats), nullptr, "228", {"CAT", "ACT"}, 20},
        {"PartialLastRecord", WithHeader(3, 4, kTwoCats + "BA"), nullptr, "22", {"BA"}, 12},
        // Without NULs a word runs on into the next record, and the last
        // one ends with the loaded bytes.
        {"NoNulAnywhere", WithHeader(2, 3, "CATACT"), nullptr, "228228", {"CATACT"}, 6},
        {"LastRecordWithoutNul", WithHeader(2, 3, "CATACT"), nullptr, "228", {"ACT"}, 6},
        {"HeaderOnly", EncodeHeader(Header{"", "", 10, 10}), nullptr, "228", {}, 100},
        {"EmptyFile", "", "Error in the dictionary header.", "", {}, 0},
        {"ShorterThanSignature", "Lexiconarium", "Error in the dictionary header.", "", {}, 0},
        {"SignatureOnly",
         EncodeHeader({}).substr(0, 24),
         "Error in the dictionary header.",
         "",
         {},
         0},
        {"HeaderCutShort",
         EncodeHeader({}).substr(0, 543),
         "Error in the dictionary header.",
         "",
         {},
         0},
        {"HeaderCutInTexts",
         EncodeHeader({}).substr(0, 100),
         "Error in the dictionary header.",
         "",
         {},
         0},
    };
}

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileDictionary : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileDictionary, RefusedClearlyOrSearchedSafely) {
    const HostileCase& c = GetParam();
    testing::TempDir dir;
    const auto path = dir.Write("dict.dat", c.bytes);
    TDictionary dictionary;
    if (c.openError) {
        try {
            dictionary.Open(path);
            FAIL() << "opened";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.openError);
        }
        EXPECT_EQ(dictionary.FileName(), "");
        return;
    }
    dictionary.Open(path);
    std::vector<std::string> found;
    std::int32_t cursor = 0;
    for (auto w = dictionary.FindFirst(cursor, c.group); !w.empty();
         w = dictionary.FindNext(cursor, c.group)) {
        found.push_back(w);
    }
    EXPECT_EQ(found, c.words);
    EXPECT_EQ(cursor, c.endCursor);
    const std::vector<std::string_view> indexed = dictionary.WordsOf(c.group);
    EXPECT_EQ(std::vector<std::string>(indexed.begin(), indexed.end()), c.words);
    EXPECT_LE(dictionary.LoadedBytes(),
              c.bytes.size() - std::min<std::size_t>(c.bytes.size(), 544));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileDictionary, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostilePath, RefusalsKeepTheMessageAndCarryTheSystemsReason) {
    testing::TempDir dir;
    const auto fifo = (dir.Path() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {(dir.Path() / "missing.dat").string(), "No such file or directory"},
        {"", "No such file or directory"},
        {dir.Path().string(), "Is a directory"},
        {fifo, "Not a regular file"},  // refused without waiting for a writer
    };
    for (const auto& [path, reason] : cases) {
        TDictionary dictionary;
        try {
            dictionary.Open(path);
            FAIL() << path << " opened";
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), "Cannot open the file \"" + path + "\".");
            EXPECT_EQ(e.Reason(), reason) << path;
        }
    }
}

TEST(HostilePath, FileReplacedByFifoBeforeFirstSearch) {
    testing::TempDir dir;
    const auto path = dir.Write("dict.dat", format::EncodeDictionary({"CAT"}));
    TDictionary dictionary;
    dictionary.Open(path);
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_THROW(dictionary.WordsOf("228"), Exception);
    EXPECT_FALSE(dictionary.IsLoaded());
}

TEST(HostilePath, FileTruncatedBeforeFirstSearchLoadsWhatIsLeft) {
    testing::TempDir dir;
    const auto full = format::EncodeDictionary({"CAT", "ACT", "BAT"}, 4);
    const auto path = dir.Write("dict.dat", full);
    TDictionary dictionary;
    dictionary.Open(path);
    dir.Write("dict.dat", full.substr(0, 544 + 6));
    EXPECT_EQ(dictionary.WordsOf("228"), (std::vector<std::string_view>{"CAT"}));
    EXPECT_EQ(dictionary.LoadedBytes(), 6u);
}

}  // namespace
}  // namespace keyloom
