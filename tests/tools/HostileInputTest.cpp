// The tools under large, hostile or failing input: each case ends in a
// bounded outcome (a refused text, a refused list, an exit status), keeps
// what was done before it, and never aborts.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/DictionaryFormat.h"
#include "dictionary/Dictionary.h"
#include "support/ConvertToolFixture.h"
#include "support/RunProgram.h"
#include "support/ScopedEnvironment.h"
#include "tools/dict/WordList.h"

#if defined(__SANITIZE_ADDRESS__)
#define KEYLOOM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEYLOOM_ASAN 1
#endif
#endif

namespace keyloom {
namespace {

namespace fs = std::filesystem;
using testing::Slurp;
using testing::TProgramResult;
using testing::TScopedEnvironment;
using testing::TStdout;
using Args = std::vector<std::string>;

using testing::Contains;
using testing::OneDigitGroups;

class HostileConvert : public testing::TConvertToolFixture {};

// Threads give what one thread gives, byte for byte, whatever the mix of
// small outcomes, outcomes too big to make ahead, failures, lines too long
// and chunks that end in the middle of them.
TEST_F(HostileConvert, ThreadsGiveWhatOneThreadGives) {
    const std::string big = OneDigitGroups(14);  // 16383 results: streamed from its list
    const std::string tooLong(std::size_t{3} << 20, '2');
    std::string backToBack;
    for (int i = 0; i < 40; ++i) {
        backToBack += big + "\n";
    }
    std::string mixed;
    for (int i = 0; i < 600; ++i) {
        mixed += i % 7 == 0 ? big : i % 11 == 0 ? "xyz!" : i % 13 == 0 ? OneDigitGroups(40) : "222";
        mixed += '\n';
    }
    const struct {
        const char* name;
        std::string input;
    } inputs[] = {
        {"big outcomes back to back", backToBack},
        {"a mix over several chunks", mixed},
        {"a line too long among big ones", big + "\n" + tooLong + "\n" + big + "\n228"},
        {"empty lines and no final newline", "\n\n" + big + "\n\n228"},
    };
    for (const auto& [name, input] : inputs) {
        for (const Args& form : {Args{}, Args{"--json"}, Args{"--json-lines"}}) {
            SCOPED_TRACE(std::string(name) + " " + (form.empty() ? "" : form[0]));
            Args one = form;
            one.insert(one.end(), {"--jobs", "1"});
            const auto expected = Run(one, input);
            for (const char* jobs : {"2", "3"}) {
                Args many = form;
                many.insert(many.end(), {"--jobs", jobs});
                const auto result = Run(many, input);
                EXPECT_EQ(result.status, expected.status);
                EXPECT_TRUE(result.out == expected.out) << "output differs with --jobs " << jobs;
                EXPECT_EQ(result.err, expected.err);
            }
        }
    }
}

// A line past 1 MiB is refused alone; the reader skips to the next line,
// whatever the line is made of and however it ends.
TEST_F(HostileConvert, ALineTooLongFailsAloneAndTheNextIsRead) {
    const std::size_t mib = std::size_t{1} << 20;
    const std::string cases[] = {
        std::string(mib + 1, '2'),
        std::string(20 * mib, '7'),
        std::string(2 * mib, 'a'),
        std::string(mib + 1, '\0'),
    };
    for (const auto& line : cases) {
        for (const char* jobs : {"1", "2"}) {
            SCOPED_TRACE(std::to_string(line.size()) + " bytes, --jobs " + std::string(jobs));
            const auto result = Run({"--jobs", jobs}, "222\n" + line + "\n3\n");
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(result.err, "keyloom-convert: text too long\n");
            // The failed text's block stays empty between the other two.
            EXPECT_EQ(result.out, "CAB\n\n\nE\nD\n");
            const auto last = Run({"--jobs", jobs, "--json"}, "222\n" + line);
            EXPECT_EQ(last.status, 2);
            EXPECT_TRUE(Contains(last.out,
                                 "{\"input\":\"\",\"text\":\"\",\"kind\":\"error\","
                                 "\"error\":\"text too long\",\"results\":[]}\n"))
                << last.out.substr(0, 200);
        }
    }
}

TEST_F(HostileConvert, JsonLinesKeepEveryLineShort) {
    const std::string big = OneDigitGroups(14);
    const auto result = Run({"--json-lines"}, "3\nxyz!\n" + big + "\n" + OneDigitGroups(40) + "\n");
    EXPECT_EQ(result.status, 2);
    std::size_t lines = 0;
    std::size_t heads = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = result.out.find('\n', start)) != std::string::npos;
         start = end + 1, ++lines) {
        const std::string line = result.out.substr(start, end - start);
        ASSERT_LT(line.size(), 1000u) << line;
        ASSERT_TRUE(line.starts_with("{\"index\":") && line.ends_with("}")) << line;
        heads += Contains(line, "\"kind\":");
    }
    EXPECT_EQ(start, result.out.size()) << "ends with a whole line";
    EXPECT_EQ(heads, 4u);
    EXPECT_EQ(lines, 4u + 2 + 16383);  // a head each; E and D; the big one's results
    EXPECT_TRUE(
        result.out.starts_with("{\"index\":0,\"input\":\"3\",\"text\":\"3\","
                               "\"kind\":\"phonewords\"}\n"
                               "{\"index\":0,\"result\":\"E\"}\n"
                               "{\"index\":0,\"result\":\"D\"}\n"
                               "{\"index\":1,\"input\":\"xyz!\",\"text\":\"XYZ!\","
                               "\"kind\":\"invalid\"}\n"))
        << result.out.substr(0, 400);
    EXPECT_TRUE(Contains(result.out, "{\"index\":3,\"input\":\"" + OneDigitGroups(40)));
}

// A signal in the middle of a write: the output still ends with a whole
// line, and the program ends by that signal.
TEST_F(HostileConvert, AStopSignalEndsTheOutputAtALineEnd) {
    std::string input;
    for (int i = 0; i < 30; ++i) {
        input += OneDigitGroups(14) + "\n";
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const Args& args : {Args{"--jobs", "1"}, Args{"--jobs", "2"}, Args{"--json"}}) {
            SCOPED_TRACE(std::to_string(signal) + " " + args[0]);
            TProgramResult result;
            {
                const TScopedEnvironment preload("LD_PRELOAD", KEYLOOM_WRITE_LIMIT_LIBRARY);
                const TScopedEnvironment at("KEYLOOM_SIGNAL_AT_WRITE", "3");
                const TScopedEnvironment which("KEYLOOM_SIGNAL", std::to_string(signal));
                const TScopedEnvironment asan("ASAN_OPTIONS", "verify_asan_link_order=0");
                result = Run(args, input);
            }
            EXPECT_EQ(result.status, 128 + signal);
            ASSERT_FALSE(result.out.empty());
            EXPECT_EQ(result.out.back(), '\n');
            const auto full = Run(args, input);
            EXPECT_LT(result.out.size(), full.out.size());
            EXPECT_TRUE(full.out.starts_with(result.out));
        }
    }
}

// Memory or threads the system will not give: the text that needed them
// fails alone, or fewer threads do the work; nothing aborts.
TEST_F(HostileConvert, NoAbortWhenTheSystemRefuses) {
#ifdef KEYLOOM_ASAN
    GTEST_SKIP() << "an address-space limit leaves AddressSanitizer no room";
#else
    if (!fs::exists("/usr/bin/prlimit")) {
        GTEST_SKIP() << "no prlimit";
    }
    const auto limited = [](const std::string& limit, Args args, const std::string& input) {
        args.insert(args.begin(), {"--as=" + limit, KEYLOOM_CONVERT, "--dict", dict});
        return testing::RunProgram("/usr/bin/prlimit", args, input);
    };
    // 2^27 results: a list of a gigabyte in a space of 400 MB.
    const std::string input = "222\n" + OneDigitGroups(27) + "\n3\n";
    for (const char* jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        const auto result = limited("400000000", {"--jobs", jobs}, input);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "CAB\n\n\nE\nD\n");
        EXPECT_TRUE(result.err.starts_with("keyloom-convert: ")) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    // Far more threads than the space holds stacks for.
    std::string many;
    for (int i = 0; i < 3000; ++i) {
        many += i % 2 ? "222\n" : OneDigitGroups(10) + "\n";
    }
    const auto expected = Run({"--jobs", "1"}, many);
    const auto result = limited("300000000", {"--jobs", "1024"}, many);
    EXPECT_EQ(result.status, expected.status);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out == expected.out);
#endif
}

// keyloom-dict: lists that would give a damaged dictionary are refused, or
// mended where the damage is plain, and a refused build leaves the target.
TEST(HostileDict, DamagedListsAreRefusedOrMended) {
    const std::string longWord(100000, 'a');
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> extra;
        int status;
        const char* report;              // part of standard output or error
        std::vector<std::string> found;  // words the dictionary holds
    };
    const Case cases[] = {
        {"a word of 100,000 letters",
         "cat\n" + longWord + "\ndog\n",
         {},
         0,
         "1 too long",
         {"CAT", "DOG"}},
        {"a UTF-8 byte order mark",
         "\xEF\xBB\xBF"
         "cat\ndog\n",
         {},
         0,
         "Wrote 2 words",
         {"CAT", "DOG"}},
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "c\0a\0t\0\n\0",
                     10),
         {},
         2,
         "UTF-16",
         {}},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0c\0a\0t\0\n", 10), {}, 2, "UTF-16", {}},
        {"UTF-16 without a mark",
         std::string("c\0a\0t\0\n\0d\0o\0g\0\n\0", 16),
         {},
         2,
         "UTF-16",
         {}},
        {"an empty list", "", {}, 2, "No word of the lists", {}},
        {"blank lines only", "\n\r\n\n", {}, 2, "No word of the lists", {}},
        {"Latin-1 read as UTF-8", "caf\xE9\nna\xEFve\n", {}, 2, "--encoding latin1", {}},
        {"no word with an A-Z form", "can't\n42\n", {}, 2, "No word of the lists", {}},
        {"Latin-1 as said", "caf\xE9\n", {"--encoding", "latin1"}, 0, "Wrote 1 words", {"CAFE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TTempDir dir;
        const auto list = dir.Write("list.txt", c.list);
        const auto out = dir.Write("words.dat", "old dictionary");
        Args args{"build", "-o", out};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        args.push_back(list);
        const auto result = testing::RunProgram(KEYLOOM_DICT, args);
        EXPECT_EQ(result.status, c.status) << result.err;
        EXPECT_TRUE(Contains(result.out + result.err, c.report)) << result.out << result.err;
        if (c.status != 0) {
            EXPECT_EQ(Slurp(out), "old dictionary");
            continue;
        }
        TDictionary dictionary;
        dictionary.Open(out);
        EXPECT_LE(dictionary.RecordSize(), static_cast<std::int32_t>(wordlist::kMaxWordLength + 3));
        EXPECT_EQ(dictionary.WordCount(), static_cast<std::int32_t>(c.found.size()));
        for (const auto& word : c.found) {
            std::string digits;
            for (const char letter : word) {
                digits += "22233344455566677778889999"[letter - 'A'];
            }
            std::int32_t cursor = 0;
            EXPECT_EQ(dictionary.FindFirst(cursor, digits), word);
        }
    }
}

// The output may not be one of the lists read, by any name.
TEST(HostileDict, AnOutputThatIsAnInputIsRefused) {
    testing::TTempDir dir;
    const auto list = dir.Write("list.txt", "cat\ndog\n");
    const auto other = dir.Write("other.txt", "bat\n");
    fs::create_hard_link(list, dir.Path() / "hard.txt");
    fs::create_symlink(list, dir.Path() / "soft.txt");
    const Args cases[] = {
        {"build", "-o", list, list},
        {"build", "-o", list, other, list},
        {"build", "-o", (dir.Path() / "hard.txt").string(), other, list},
        {"build", "-o", (dir.Path() / "soft.txt").string(), list},
        {"build", "-o", list, (dir.Path() / "soft.txt").string()},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[2]);
        const auto result = testing::RunProgram(KEYLOOM_DICT, args);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(Contains(result.err, "would destroy the list")) << result.err;
        EXPECT_EQ(Slurp(list), "cat\ndog\n");
    }
    // From standard input onto the file standard input comes from.
    const auto fromStdin = testing::RunProgram(KEYLOOM_DICT, {"build", "-o", "/dev/stdin", "-"});
    EXPECT_EQ(fromStdin.status, 2);
}

// A FIFO or a folder among SCOWL's lists is refused, never waited on.
TEST(HostileDict, ScowlListsMustBeRegularFiles) {
    for (const bool fifo : {true, false}) {
        testing::TTempDir dir;
        const auto scowl = dir.Path() / "scowl";
        fs::create_directory(scowl);
        std::ofstream(scowl / "english-words.10") << "cat\n";
        const auto odd = scowl / "english-words.20";
        if (fifo) {
            ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        } else {
            fs::create_directory(odd);
        }
        const auto out = dir.Write("words.dat", "old dictionary");
        const auto result =
            testing::RunProgram(KEYLOOM_DICT, {"build", "--scowl", scowl.string(), "-o", out});
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(Contains(result.err, "english-words.20")) << result.err;
        EXPECT_EQ(Slurp(out), "old dictionary");
    }
}

// A stop signal while the dictionary is written: no temporary file stays,
// the old dictionary is kept, and the program ends by the signal.
TEST(HostileDict, AStopSignalLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const char* at : {"1"}) {
            SCOPED_TRACE(std::to_string(signal) + " at write " + at);
            testing::TTempDir dir;
            std::string words;
            for (char a = 'a'; a <= 'z'; ++a) {
                for (char b = 'a'; b <= 'z'; ++b) {
                    words += std::string{a, b, 'x', '\n'};
                }
            }
            const auto list = dir.Write("list.txt", words);
            const auto out = dir.Write("words.dat", "old dictionary");
            TProgramResult result;
            {
                const TScopedEnvironment preload("LD_PRELOAD", KEYLOOM_WRITE_LIMIT_LIBRARY);
                const TScopedEnvironment when("KEYLOOM_SIGNAL_AT_WRITE", at);
                const TScopedEnvironment which("KEYLOOM_SIGNAL", std::to_string(signal));
                const TScopedEnvironment asan("ASAN_OPTIONS", "verify_asan_link_order=0");
                result = testing::RunProgram(KEYLOOM_DICT, {"build", "-o", out, list});
            }
            EXPECT_EQ(result.status, 128 + signal);
            EXPECT_EQ(Slurp(out), "old dictionary");
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(dir.Path())) {
                names.push_back(entry.path().filename().string());
            }
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"list.txt", "words.dat"}));
        }
    }
}

}  // namespace
}  // namespace keyloom
