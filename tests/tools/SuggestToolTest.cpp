// keyloom-convert --suggest with the bundled dictionary: what a new user
// asking "what should I put on my van?" gets first.

#include <gtest/gtest.h>

#include "support/RunProgram.h"

namespace keyloom {
namespace {

using testing::RunProgram;

struct FirstCase {
    const char* number;
    const char* first;
};

class SuggestTool : public ::testing::TestWithParam<FirstCase> {};

TEST_P(SuggestTool, PutsTheEverydayWordFirst) {
    const auto result =
        RunProgram(KEYLOOM_CONVERT, {"--dict", KEYLOOM_BUNDLED_DICT, "--suggest", "--top", "1",
                                     "--region", "US", GetParam().number});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, std::string(GetParam().first) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Bundled, SuggestTool,
                         ::testing::Values(FirstCase{"2255", "CALL"},
                                           FirstCase{"18004685865", "1-800-GOT-JUNK"},
                                           FirstCase{"18006927753", "1-800-MY-APPLE"},
                                           FirstCase{"18006288737", "1-800-MATTRESS"},
                                           FirstCase{"+1 (800) 356-9377", "1-800-FLOWERS"},
                                           FirstCase{"1 800 356 9377", "1-800-FLOWERS"},
                                           FirstCase{"1.800.356.9377", "1-800-FLOWERS"},
                                           FirstCase{"(800) FLOWERS", "800-FLOWERS"}));

TEST(SuggestTool, JsonSaysHowManyLettersAreDialled) {
    const auto result =
        RunProgram(KEYLOOM_CONVERT, {"--dict", KEYLOOM_BUNDLED_DICT, "--suggest", "--json", "--top",
                                     "1", "--region", "US", "18006288737"});
    EXPECT_EQ(result.out,
              "{\"input\":\"18006288737\",\"text\":\"18006288737\",\"kind\":\"phonewords\","
              "\"results\":[\"1-800-MATTRESS\"],\"dialled\":[7]}\n");
    const auto exact = RunProgram(KEYLOOM_CONVERT, {"--dict", KEYLOOM_BUNDLED_DICT, "--suggest",
                                                    "--top", "1", "--no-spill", "18006288737"});
    EXPECT_NE(exact.out, "1-800-MATTRESS\n");
}

TEST(SuggestTool, WrittenNumbersTheToolCannotReadAreRefusedAsBefore) {
    for (const char* text : {"call me!", "555 12 #3"}) {
        const auto result =
            RunProgram(KEYLOOM_CONVERT, {"--dict", KEYLOOM_BUNDLED_DICT, "--suggest", text});
        EXPECT_EQ(result.out, "Wrong phone number.\n") << text;
        EXPECT_EQ(result.status, 1) << text;
    }
    // Plain Convert keeps refusing what it always refused.
    const auto plain =
        RunProgram(KEYLOOM_CONVERT, {"--dict", KEYLOOM_BUNDLED_DICT, "+1 (800) 356-9377"});
    EXPECT_EQ(plain.out, "Wrong phone number.\n");
}

TEST(SuggestTool, AnUnknownRegionIsAUsageError) {
    const auto result = RunProgram(KEYLOOM_CONVERT, {"--suggest", "--region", "XX", "2255"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("--region"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace keyloom
