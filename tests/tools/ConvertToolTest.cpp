// keyloom-convert end to end: what it prints and how it exits.

#include <gtest/gtest.h>

#include "base/DictionaryFormat.h"
#include "support/RunProgram.h"

namespace keyloom {
namespace {

using testing::RunProgram;

// One command line: the arguments after --dict, the standard input, the expected exit status and
// the expected standard output.
struct ToolCase {
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
};

// Lets gtest name a failing case by its quoted arguments instead of raw bytes.
void PrintTo(const ToolCase& c, std::ostream* os) {
    for (const auto& a : c.args) {
        *os << '"' << a << "\" ";
    }
}

class ConvertTool : public ::testing::TestWithParam<ToolCase> {
  protected:
    // The word list is written once for all cases; the folder is on the heap so it outlives each
    // test, and TearDownTestSuite removes it.
    static void SetUpTestSuite() {
        dir = new testing::TTempDir;
        dictPath = dir->Write(
            "dict.dat", format::EncodeDictionary({"A", "AB", "D", "BA", "E", "CAB", "BE", "AD"}));
    }
    static void TearDownTestSuite() { delete dir; }
    static inline testing::TTempDir* dir = nullptr;
    static inline std::string dictPath;
};

TEST_P(ConvertTool, PrintsWhatTheWindowWouldShow) {
    // Every case runs against the suite's word list, never the bundled one.
    std::vector<std::string> args = {"--dict", dictPath};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const auto result = RunProgram(KEYLOOM_CONVERT, args, GetParam().input);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.err, "");
}

// "22-3": 22 reads as 22, BA or AB and 3 as 3, D or E, so 3 x 3 = 9 combinations less the
// all-digit 22-3 leaves eight lines. Letters become digits, as in 1-800-cab. A text with no result
// exits 1. From standard input, CRLF endings, a NUL byte and bytes that are not UTF-8 are handled
// one line at a time.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertTool,
    ::testing::Values(ToolCase{{"22-3"}, "", 0, "AB-E\nBA-D\nBA-E\nAB-D\nBA-3\nAB-3\n22-D\n22-E\n"},
                      ToolCase{{" 1-800-cab "}, "", 0, "1-800-222\n"},
                      ToolCase{{"555 12"}, "", 1, "Wrong phone number.\n"},
                      ToolCase{{"0"}, "", 1, "not found\n"}, ToolCase{{""}, "", 1, ""},
                      ToolCase{{"--", "--22"}, "", 0, "BA\nAB\n"},
                      ToolCase{{"--", "--version"}, "", 0, "--8377466\n"},
                      // A batch: blocks separated by one empty line; the worst status.
                      ToolCase{{"222", "abc"}, "", 0, "CAB\n\n222\n"},
                      ToolCase{{}, "222\r\n0\n", 1, "CAB\n\nnot found\n"},
                      ToolCase{{},
                               std::string("2\0"
                                           "2",
                                           3) +
                                   "\n\xFF\xFE\n",
                               1,
                               "Wrong phone number.\n\nWrong phone number.\n"}));

TEST(ConvertToolErrors, DictionaryFailureGoesToStandardErrorWithStatus2) {
    testing::TTempDir dir;
    const auto missing = (dir.Path() / "none.dat").string();
    auto result = RunProgram(KEYLOOM_CONVERT, {"--dict", missing, "228"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "keyloom-convert: Cannot open the file \"" + missing +
                              "\".: No such file or directory\n");
    EXPECT_EQ(result.out, "");

    // 600 bytes of 'x' open without trouble but fail the header check.
    const auto bad = dir.Write("bad.dat", std::string(600, 'x'));
    result = RunProgram(KEYLOOM_CONVERT, {"--dict", bad, "228"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "keyloom-convert: Error in the dictionary header.\n");
}

TEST(ConvertToolErrors, BadCommandLinesAreRefused) {
    // Includes a 41-digit text under --suggest, which must also be refused with status 2.
    const std::vector<std::vector<std::string>> cases = {{"--frobnicate"},
                                                         {"--top"},
                                                         {"--top", "x", "--suggest", "22"},
                                                         {"--dict"},
                                                         {"--suggest", std::string(41, '2')}};
    for (const auto& args : cases) {
        const auto result = RunProgram(KEYLOOM_CONVERT, args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_NE(result.err, "") << args[0];
    }
}

TEST(ConvertToolBundled, FindsPhonewordsInTheBundledDictionary) {
    // The program finds dict.dat beside itself.
    const auto result = RunProgram(KEYLOOM_CONVERT, {"1-800-3569377", "--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "keyloom-convert (Keyloom) 1.0\n");
    const auto found = RunProgram(KEYLOOM_CONVERT, {"1-800-3569377"});
    EXPECT_EQ(found.status, 0);
    // A leading newline lets the search match a whole line even when it is the first.
    EXPECT_NE(("\n" + found.out).find("\n1-800-FLOWERS\n"), std::string::npos) << found.out;
}

}  // namespace
}  // namespace keyloom
