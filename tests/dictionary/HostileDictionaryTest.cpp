// Dictionary files that break the format's rules: none may crash, hang,
// read outside the loaded words or allocate more than the file holds.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/DictionaryFormat.h"
#include "dictionary/Dictionary.h"
#include "support/TempDir.h"

namespace keyloom {
namespace {

using format::EncodeHeader;
using format::THeader;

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
    return EncodeHeader(THeader{"", "", count, size}) + Records(area);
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
        // Words that run on are found whole and from every record they
        // pass through; a byte that is no letter spoils every word over it.
        {"RunsOnAcrossRecords",
         WithHeader(4, 2, std::string("CATAB\0AB", 8)),
         nullptr,
         "822",
         {"TAB"},
         8},
        {"RunsOnFromTheFirstRecord",
         WithHeader(4, 2, std::string("CATAB\0AB", 8)),
         nullptr,
         "22822",
         {"CATAB"},
         8},
        {"RunsOnThroughAnApostrophe",
         WithHeader(4, 2, std::string("CA'TAB\0\0", 8)),
         nullptr,
         "22",
         {"AB"},
         8},
        {"RunsOnIntoLowerCase",
         WithHeader(3, 2, std::string("CATaB\0", 6)),
         nullptr,
         "2",
         {"B"},
         6},
        {"HeaderOnly", EncodeHeader(THeader{"", "", 10, 10}), nullptr, "228", {}, 100},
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
    testing::TTempDir dir;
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
    testing::TTempDir dir;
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
    testing::TTempDir dir;
    const auto path = dir.Write("dict.dat", format::EncodeDictionary({"CAT"}));
    TDictionary dictionary;
    dictionary.Open(path);
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_THROW(dictionary.WordsOf("228"), Exception);
    EXPECT_FALSE(dictionary.IsLoaded());
}

TEST(HostilePath, FileTruncatedBeforeFirstSearchLoadsWhatIsLeft) {
    testing::TTempDir dir;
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

namespace keyloom {
namespace {

// Files whose size or shape made loading quadratic or sized by the header:
// each loads and is searched, with the words it holds.
TEST(HostileSize, BigFilesLoadByWhatTheyHold) {
    const std::size_t mib = std::size_t{1} << 20;
    const std::string noNul(mib, 'A');
    std::string runsOn;
    for (std::size_t i = 0; i < mib / 4096; ++i) {
        runsOn += std::string(4095, 'B') + '\0';
    }
    struct Case {
        const char* name;
        std::int32_t count;
        std::int32_t size;
        std::string area;
        std::uint64_t sparseTo;  // a hole up to this size of area, then the area
        const char* group;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"1 MiB without a NUL, records of one byte",
         static_cast<std::int32_t>(mib),
         1,
         noNul,
         0,
         "22",
         {"AA"}},
        {"1 MiB without a NUL, records of three",
         static_cast<std::int32_t>(mib),
         3,
         noNul,
         0,
         "2",
         {"A"}},
        {"words of 4095 letters, records of one byte", static_cast<std::int32_t>(mib), 1, runsOn, 0,
         "2", std::vector<std::string>(mib / 4096, "B")},
        {"a sparse file claiming 2 GiB",
         INT32_MAX,
         1,
         std::string("CAT\0", 4),
         std::uint64_t{1} << 30,
         "228",
         {"CAT"}},
        {"a sparse file of 2 GiB, records of 8",
         INT32_MAX / 8,
         8,
         std::string("CAT\0ACT\0", 8),
         (std::uint64_t{1} << 31) - 64,
         "228",
         {"CAT"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TTempDir dir;
        const auto path = dir.Write("dict.dat", EncodeHeader(THeader{"", "", c.count, c.size}));
        if (c.sparseTo) {
            std::filesystem::resize_file(path, format::kHeaderSize + c.sparseTo);
        }
        std::ofstream(path, std::ios::binary | std::ios::app) << c.area;
        TDictionary dictionary;
        dictionary.Open(path);
        const auto indexed = dictionary.WordsOf(c.group);
        EXPECT_EQ(std::vector<std::string>(indexed.begin(), indexed.end()), c.words);
        EXPECT_EQ(dictionary.LoadedBytes(),
                  std::min<std::uint64_t>(c.sparseTo + c.area.size(),
                                          std::uint64_t(c.count) * std::uint64_t(c.size)));
    }
}

// Records of one byte that hold no word: the index's room, taken ahead for
// a word a record, stays within the block's size, so the words load in a
// space that holds the block twice and not sixteen times.
TEST(HostileSize, WordlessRecordsIndexWithinTheBlocksSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address-space limit leaves AddressSanitizer no room";
#else
    const std::size_t block = std::size_t{64} << 20;
    testing::TTempDir dir;
    const auto path =
        dir.Write("dict.dat", EncodeHeader(THeader{"", "", static_cast<std::int32_t>(block), 1}) +
                                  std::string(block, '\0'));
    // In a child of its own, limited to what it holds now and four blocks.
    const auto loadLimited = [&path, block] {
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        statm >> pages;
        rlimit limit{};
        limit.rlim_cur = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + 4 * block;
        limit.rlim_max = limit.rlim_cur;
        ::setrlimit(RLIMIT_AS, &limit);
        TDictionary dictionary;
        dictionary.Open(path);
        std::exit(dictionary.WordsOf("2").empty() ? 0 : 1);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadLimited(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
}  // namespace keyloom
