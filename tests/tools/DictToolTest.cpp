// keyloom-dict end to end.

#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/Dictionary.h"
#include "support/RunProgram.h"

namespace keyloom {
namespace {

using testing::RunProgram;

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

TEST(DictTool, BundledDictionaryHoldsTheWordList) {
    TDictionary dictionary;
    dictionary.Open(KEYLOOM_BUNDLED_DICT);
    EXPECT_GT(dictionary.WordCount(), 60000);
    EXPECT_EQ(dictionary.WordsOf("3569377"), (std::vector<std::string_view>{"FLOWERS"}));
}

}  // namespace
}  // namespace keyloom
