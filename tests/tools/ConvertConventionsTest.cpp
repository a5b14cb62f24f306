// keyloom-convert as a Debian command-line tool: options, usage errors,
// failed writes, batches that go on, threads, languages, the memory bound.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "base/DictionaryFormat.h"
#include "support/ConvertToolFixture.h"
#include "support/RandomText.h"
#include "support/RunProgram.h"

namespace keyloom {
namespace {

using testing::TStdout;
using Args = std::vector<std::string>;

// Follows every usage error message, so the tests compare the message plus this line.
const std::string kTryHelp = "Try 'keyloom-convert --help' for more information.\n";

// Forty one-digit groups: 2^40 - 1 results with the example words, more
// than a list can number.
std::string Huge() {
    return testing::OneDigitGroups(40);
}

// The tests below use Run, dir and dict from TConvertToolFixture.
class ConvertConventions : public testing::TConvertToolFixture {};

// Covers values joined with '=', values in the next argument, unambiguous prefixes such as --sugg
// and --min, and options placed after the text; all four must print exactly what the first form
// prints.
TEST_F(ConvertConventions, OptionsTakeTheirValueJoinedOrNextAndMayBeShortened) {
    // 22233 has two suggestions with these words.
    const std::vector<Args> forms = {{"--suggest", "--top=1", "--min-length=1", "22233"},
                                     {"--suggest", "--top", "1", "--min-length", "1", "22233"},
                                     {"--sugg", "--top", "1", "--min=1", "22233"},
                                     {"22233", "--top", "1", "--suggest", "--min-length", "1"}};
    const auto first = Run(forms[0]);
    EXPECT_EQ(first.status, 0);
    // With --top=1 a single suggestion line remains, so the comparisons below are about one chosen
    // line.
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1) << first.out;
    for (const auto& args : forms) {
        const auto result = Run(args);
        EXPECT_EQ(result.out, first.out) << args[0] << " " << args[1];
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(ConvertConventions, HelpAndVersionGoToStandardOutput) {
    const auto help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: keyloom-convert [OPTION...] [TEXT...]\n")) << help.out;
    // -h still wins when a text comes before it, and the prefix --he is accepted.
    for (const Args& args : {Args{"-h"}, Args{"--he"}, Args{"228", "-h"}}) {
        const auto result = Run(args);
        EXPECT_EQ(result.out, help.out) << args[0];
        EXPECT_EQ(result.status, 0);
    }
    // --vers together with a text prints only the version line, with exit 0 and nothing on
    // standard error.
    for (const Args& args : {Args{"-V"}, Args{"--version"}, Args{"--vers", "228"}}) {
        const auto result = Run(args);
        EXPECT_EQ(result.out, "keyloom-convert (Keyloom) 1.0\n") << args[0];
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
    }
}

TEST_F(ConvertConventions, DoubleDashEndsTheOptions) {
    // After "--" both arguments are texts, so two blocks print with one empty line between them.
    const auto result = Run({"--", "-h", "-22"});
    EXPECT_EQ(result.out, "-4\n\nBA\nAB\n");  // h is a letter, on key 4
    EXPECT_EQ(result.status, 0);
}

TEST_F(ConvertConventions, UsageErrorsNameTheProgramAndExit2) {
    // Covers the parser's own errors (unknown option, missing or unwanted value, ambiguous prefix)
    // and the checks of values: an empty --dict, conflicting options, --top outside 1 to 1000,
    // --jobs outside 1 to 1024 and a language code holding path characters.
    const std::vector<std::pair<Args, std::string>> cases = {
        {{"--frobnicate"}, "keyloom-convert: unrecognized option '--frobnicate'\n"},
        {{"-x"}, "keyloom-convert: invalid option -- 'x'\n"},
        {{"-22"},
         "keyloom-convert: invalid option -- '2'\n"},  // a number with a dash goes after --
        {{"--top"}, "keyloom-convert: option '--top' requires an argument\n"},
        {{"--json=yes"}, "keyloom-convert: option '--json' doesn't allow an argument\n"},
        {{"--j", "2"},
         "keyloom-convert: option '--j' is ambiguous; possibilities: '--json' '--json-lines' "
         "'--jobs'\n"},
        {{"--dict", "", "22"},
         "keyloom-convert: --dict needs the name of a word list file, not ''\n"},
        {{"--dict=", "22"}, "keyloom-convert: --dict needs the name of a word list file, not ''\n"},
        {{"--json", "--json-lines", "22"},
         "keyloom-convert: --json and --json-lines are two forms of output; give one\n"},
        {{"--suggest", "--top", "0", "22"},
         "keyloom-convert: --top needs a whole number from 1 to 1000, not '0'\n"},
        {{"--top=x"}, "keyloom-convert: --top needs a whole number from 1 to 1000, not 'x'\n"},
        {{"--suggest", "--top", "1001", "22"},
         "keyloom-convert: --top needs a whole number from 1 to 1000, not '1001'\n"},
        {{"--jobs", "0"}, "keyloom-convert: --jobs needs a whole number from 1 to 1024, not '0'\n"},
        {{"--lang", "../etc/x"}, "keyloom-convert: '../etc/x' is no language code\n"},
        {{"--lang", "de", "--dict", "x"},
         "keyloom-convert: --dict and --lang name two word lists; give one\n"},
    };
    // Every case must exit 2, leave standard output empty and put the message followed by kTryHelp
    // on standard error.
    for (const auto& [args, message] : cases) {
        const auto result = Run(args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.out, "") << args[0];
        EXPECT_EQ(result.err, message + kTryHelp) << args[0];
    }
}

TEST_F(ConvertConventions, FailedWritesAreReportedAndAClosedPipeIsQuietUnlessSigpipeIsIgnored) {
    const std::string tenGroups = "2-2-2-2-2-2-2-2-2-2";  // 1023 results, more than one write
    // A short result, an output spread over several writes and the help text, so that every kind
    // of write reports failure in the same way.
    for (const Args& args : {Args{"228"}, Args{tenGroups, tenGroups, tenGroups}, Args{"--help"}}) {
        auto result = Run(args, {}, TStdout::Full);
        // A full standard output gives exit 1 and the strerror text for ENOSPC.
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_EQ(result.err, "keyloom-convert: write error: No space left on device\n");
        result = Run(args, {}, TStdout::Closed);
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_EQ(result.err, "keyloom-convert: write error: Bad file descriptor\n");
        result = Run(args, {}, TStdout::ClosedPipe);
        // A closed pipe under default SIGPIPE handling is expected as 128 plus the signal number,
        // with no message.
        EXPECT_EQ(result.status, 128 + SIGPIPE) << args[0];
        EXPECT_EQ(result.err, "");
        // A caller that ignores SIGPIPE hears of the pipe, as from coreutils.
        result = Run(args, {}, TStdout::ClosedPipeSigpipeIgnored);
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_EQ(result.err, "keyloom-convert: write error: Broken pipe\n");
    }
    // Nothing to write: a closed standard output is no failure.
    EXPECT_EQ(Run({""}, {}, TStdout::Closed).err, "");
}

TEST_F(ConvertConventions, BatchGoesOnAfterAFailedText) {
    // Huge's forty groups give 2^40 - 1 = 1099511627775 results, the count the refusal quotes.
    const std::string refusal =
        "keyloom-convert: This number would give 1099511627775 phonewords, too many to list. "
        "Split it into fewer groups and try again.\n";
    // One thread and three must handle the refusal alike.
    for (const char* jobs : {"1", "3"}) {
        auto result = Run({"--jobs", jobs}, "222\n" + Huge() + "\n22\n");
        // Blocks: CAB, then an empty block for the refused text, then BA and AB, with one empty
        // line between blocks; status 2 is the worst of the three outcomes.
        EXPECT_EQ(result.out, "CAB\n\n\nBA\nAB\n") << jobs;
        EXPECT_EQ(result.err, refusal);
        EXPECT_EQ(result.status, 2);

        // In JSON the refused text becomes an object of kind "error"; substr(17, size - 18) strips
        // the 17 characters of "keyloom-convert: " and the final newline from the refusal.
        result = Run({"--json", "--jobs", jobs, "222", Huge(), "0"});
        EXPECT_EQ(
            result.out,
            "{\"input\":\"222\",\"text\":\"222\",\"kind\":\"phonewords\",\"results\":[\"CAB\"]}\n"
            "{\"input\":\"" +
                Huge() + "\",\"text\":\"" + Huge() + "\",\"kind\":\"error\",\"error\":\"" +
                refusal.substr(17, refusal.size() - 18) +
                "\",\"results\":[]}\n"
                "{\"input\":\"0\",\"text\":\"0\",\"kind\":\"not found\",\"results\":[]}\n");
        EXPECT_EQ(result.err, refusal);
        EXPECT_EQ(result.status, 2);
    }
}

TEST_F(ConvertConventions, UnreadableDictionaryFailsOnlyTheTextsThatNeedIt) {
    const auto missing = (dir->Path() / "missing.dat").string();
    const std::string why =
        "keyloom-convert: Cannot open the file \"" + missing + "\".: No such file or directory\n";
    for (const char* jobs : {"1", "2"}) {
        const auto result = testing::RunProgramTo(
            KEYLOOM_CONVERT, {"--dict", missing, "-j", jobs, "222", "abc", "0", "2"},
            TStdout::File);
        // Four blocks: 222 fails and prints nothing, abc prints its digits 222, 0 prints not
        // found, 2 fails and prints nothing; one empty line separates each pair.
        EXPECT_EQ(result.out, "\n222\n\nnot found\n\n") << jobs;
        // One message for each text that needed the word list, hence two.
        EXPECT_EQ(result.err, why + why);
        EXPECT_EQ(result.status, 2);
    }
}

// Every kind of text, a failure and a list too long to make ahead among
// them: the same output, in the same order, on any number of threads.
TEST_F(ConvertConventions, ThreadsKeepTheOrderOfTheTexts) {
    // A fixed seed keeps the generated input the same on every run.
    std::mt19937 random(11);
    const auto pick = [&](std::string_view alphabet, int longest) {
        return testing::RandomText(random, alphabet, longest);
    };
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        // Every seventh line draws from letters, space and dash, the rest from digits and dashes,
        // each up to nine characters.
        input += pick(i % 7 == 0 ? "abc- x" : "2233-0", 9) + "\n";
        if (i == 1500) {
            input += Huge() + "\n3-3-3-3-3-3-3-3-3-3-3\n";  // refused; 177146 results
        }
    }
    for (const Args& mode : {Args{}, Args{"--json"}, Args{"--suggest", "--min-length=1"}}) {
        Args one = mode;
        one.insert(one.end(), {"--jobs", "1"});
        // The single-thread run is the reference that each run with more threads must match
        // exactly.
        const auto expected = Run(one, input);
        for (const char* jobs : {"2", "5"}) {
            Args many = mode;
            many.insert(many.end(), {"--jobs", jobs});
            const auto result = Run(many, input);
            // EXPECT_TRUE on == keeps a mismatch from printing both large outputs in full.
            EXPECT_TRUE(result.out == expected.out) << jobs << " threads, " << mode.size();
            EXPECT_EQ(result.err, expected.err);
            EXPECT_EQ(result.status, expected.status);
        }
    }
}

// The input may end anywhere, also where a thread's share of texts ends,
// and the threads may have written everything before the end is seen.
TEST_F(ConvertConventions, ThreadsEndWhereverTheInputEnds) {
    // Empty input, plus counts at and one past 256 and 512, so the input can end exactly on a
    // boundary or one line after it.
    for (const std::size_t lines : {0, 1, 256, 512, 513}) {
        std::string input;
        for (std::size_t i = 0; i < lines; ++i) {
            input += "0\n";
        }
        const auto result = Run({"--jobs", "4"}, input);  // "not found" for each
        // Each "not found" holds exactly one 'f' and nothing else in the output does, so counting
        // 'f' counts the blocks.
        EXPECT_EQ(std::count(result.out.begin(), result.out.end(), 'f'), std::ptrdiff_t(lines));
        // Empty input exits 0; any "not found" makes the status 1.
        EXPECT_EQ(result.status, lines == 0 ? 0 : 1) << lines;
    }
}

// On a terminal each text's block shows as soon as it is converted, while
// the texts after it are still to come.
TEST_F(ConvertConventions, TerminalGetsEachBlockAtOnce) {
    int master = -1;
    int slave = -1;
    // A pseudo-terminal as standard output makes the program see a terminal.
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is a pipe the test keeps writing to; standard output is the terminal's slave
    // side.
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, slave, 1);
    // The child closes all four original descriptors after the dup2 actions, so only the parent
    // holds the pipe's write end and the master.
    for (const int fd : {input[0], input[1], master, slave}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::string program = KEYLOOM_CONVERT;
    std::vector<char*> argv{program.data(), const_cast<char*>("--dict"), dict.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(slave);
    std::string seen;
    // Reads the master side until the text appears; returns false if nothing arrives within 10
    // seconds or the read hits end of file or an error.
    const auto waitFor = [&](const std::string& text) {
        while (seen.find(text) == std::string::npos) {
            pollfd ready{master, POLLIN, 0};
            if (::poll(&ready, 1, 10'000) != 1) {
                return false;
            }
            char block[256];
            const ssize_t n = ::read(master, block, sizeof block);
            if (n <= 0) {
                return false;
            }
            seen.append(block, static_cast<std::size_t>(n));
        }
        return true;
    };
    // The input stays open here, so CAB can only show if its block is written before more input
    // arrives.
    ASSERT_EQ(::write(input[1], "222\n", 4), 4);
    EXPECT_TRUE(waitFor("CAB")) << seen;
    ASSERT_EQ(::write(input[1], "0\n", 2), 2);
    EXPECT_TRUE(waitFor("not found")) << seen;
    ::close(input[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    ::close(master);
    // Status 1, because the last text was not found.
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(ConvertBound, ListsEveryResultTheMachineCanHold) {
    // Seven groups of 22 with the bundled words: ten million lines, more
    // than any fixed bound of old let through.
    const auto result =
        testing::RunProgramTo(KEYLOOM_CONVERT, {"22-22-22-22-22-22-22"}, TStdout::CountedPipe);
    // 10^7 - 1, one short of ten million, the same pattern as 2^40 - 1 for Huge.
    EXPECT_EQ(result.lines, 9'999'999u);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

// The program finds the word lists of other languages beside itself, so it
// runs here from a folder of its own.
TEST(ConvertLanguages, LangPicksAWordListBesideTheProgram) {
    testing::TTempDir dir;
    const auto program = dir.Path() / "keyloom-convert";
    // A copy sits beside its own word lists, since the program looks in the folder it runs from.
    std::filesystem::copy_file(KEYLOOM_CONVERT, program);
    // Language lists are named dict-<code>.dat; dict.dat has no code and serves when --lang is
    // absent.
    dir.Write("dict-zz.dat", format::EncodeDictionary({"ZAP", "BAT"}));
    dir.Write("dict-en-GB.dat", format::EncodeDictionary({"COLOUR"}));
    dir.Write("dict.dat", format::EncodeDictionary({"CAT"}));
    const auto run = [&](const Args& args) {
        return testing::RunProgramTo(program, args, TStdout::File);
    };

    EXPECT_EQ(run({"--lang", "zz", "228"}).out, "BAT\n");
    EXPECT_EQ(run({"--lang=en-GB", "265687"}).out, "COLOUR\n");
    EXPECT_EQ(run({"228"}).out, "CAT\n");
    // --lang with no value, with an empty value, or after --json lists the installed codes one per
    // line in sorted order and exits 0.
    for (const Args& list : {Args{"--lang"}, Args{"--lang="}, Args{"--json", "--lang"}}) {
        const auto listed = run(list);
        EXPECT_EQ(listed.out, "en-GB\nzz\n") << list[0];
        EXPECT_EQ(listed.status, 0);
    }
    // An uninstalled code exits 2 and names the installed ones.
    const auto unknown = run({"--lang", "de", "3863"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(
        unknown.err,
        "keyloom-convert: no word list for the language 'de' (installed: en-GB, zz)\n" + kTryHelp);
    EXPECT_EQ(run({"--lang", "zz", "--dict", "x", "228"}).status, 2);
}

}  // namespace
}  // namespace keyloom
