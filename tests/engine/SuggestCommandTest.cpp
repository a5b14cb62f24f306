#include <gtest/gtest.h>

#include <filesystem>

#include "ExampleDictionary.h"
#include "RecordingView.h"
#include "engine/Keypad.h"
#include "engine/SuggestCommand.h"
#include "engine/SuggestOutcome.h"
#include "engine/SuggestText.h"

namespace keyloom {
namespace {

using testing::TCalls;
using testing::TRecordingView;

const TCalls kOpening = {"Panel General", "ClearResult"};

const std::vector<std::string> kWords = {"AB",  "CAB", "BAD",  "ACE",     "BED",
                                         "DAD", "ADD", "BEAD", "FLOWERS", "FLOW"};

struct SuggestCase {
    const char* typed;
    TCalls tail;  // the calls after the common opening
};

void PrintTo(const SuggestCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class SuggestCommand : public ::testing::TestWithParam<SuggestCase> {};

// The phone text is never rewritten.
TEST_P(SuggestCommand, ReportsThroughTheView) {
    const SuggestCase& c = GetParam();
    testing::TOpenedDictionary fixture(kWords);
    TRecordingView view(c.typed);
    RunSuggest(view, fixture.dictionary);
    TCalls expected = kOpening;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(view.phone, c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SuggestCommand,
    ::testing::Values(
        SuggestCase{"2223", {"Success", "Lines 2-ACE 2-BAD CAB-3"}},
        SuggestCase{" 2-223 ", {"Success", "Lines 2-ACE 2-BAD"}},
        SuggestCase{"22-23", {"Failure", "Line not found", "Panel Hint1"}},
        SuggestCase{"  cab-3", {"Success", "Lines CAB-3"}},
        SuggestCase{"1-flowers", {"Success", "Lines 1-FLOWERS 1-FLOW-377"}},
        SuggestCase{"0", {"Failure", "Line not found", "Panel Hint1"}},
        // Only filler: most digits left as digits, or only short words.
        SuggestCase{"2220000", {"Failure", "Line no memorable phoneword", "Panel Hint1"}},
        SuggestCase{"1-800-222-0000", {"Failure", "Line no memorable phoneword", "Panel Hint1"}},
        SuggestCase{"-", {"Failure", "Line not found", "Panel Hint1"}},
        SuggestCase{"22", {"Failure", "Line not found", "Panel Hint1"}},
        // Written as people write numbers: read, and spelled where it can be.
        SuggestCase{"(222) 3", {"Success", "Lines 2-ACE 2-BAD CAB-3"}},
        SuggestCase{"555 12", {"Failure", "Line not found", "Panel Hint1"}},
        SuggestCase{"555 12!", {"Failure", "Line Wrong phone number."}},
        SuggestCase{"HELLO, WORLD", {"Failure", "Line Wrong phone number."}},
        SuggestCase{"22222222222222222222222222222222222222222",
                    {"Failure", "Line Suggestions take numbers of up to 40 digits."}},
        SuggestCase{"   ", {}}, SuggestCase{"", {}}));

TEST(SuggestCommandResults, TheBestTwentyBestFirst) {
    testing::TOpenedDictionary fixture(kWords);
    const std::string number = "18003569377";
    TRecordingView view(number);
    RunSuggest(view, fixture.dictionary);
    std::string expected = "Lines";
    for (const auto& s : SuggestForText(fixture.dictionary, number, {})) {
        if (s.memorable) {
            expected += " " + s.text;
        }
    }
    ASSERT_EQ(view.calls, (TCalls{"Panel General", "ClearResult", "Success", expected}));
    EXPECT_LE(std::count(expected.begin(), expected.end(), ' '), 20);
    EXPECT_TRUE(expected.starts_with("Lines 1-800-FLOWERS ")) << expected;
}

// Without a readable dictionary the command fails as Convert does, with the
// dictionary's message, and shows nothing; only texts that need no word
// still get their answer.
TEST(SuggestCommandFailure, AnUnreadableDictionaryIsNoRefusal) {
    TDictionary unopened;
    const std::string tooLong(41, '2');
    for (const std::string typed : {"228", " 1-800-flowers ", tooLong.c_str()}) {
        TRecordingView view(typed);
        try {
            RunSuggest(view, unopened);
            ADD_FAILURE() << typed << ": no error";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Cannot open the file \"\".") << typed;
        }
        EXPECT_EQ(view.calls, kOpening) << typed;
    }

    TRecordingView wrong("555 12!");
    RunSuggest(wrong, unopened);
    EXPECT_EQ(wrong.calls,
              (TCalls{"Panel General", "ClearResult", "Failure", "Line Wrong phone number."}));
    TRecordingView zero("0");
    RunSuggest(zero, unopened);
    EXPECT_EQ(zero.calls,
              (TCalls{"Panel General", "ClearResult", "Failure", "Line not found", "Panel Hint1"}));
}

TEST(SuggestCommandFailure, ADictionaryGoneSinceOpeningNamesItsFile) {
    testing::TOpenedDictionary fixture(kWords);
    std::filesystem::remove(fixture.path);
    TRecordingView view("18003569377");
    try {
        RunSuggest(view, fixture.dictionary);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.what(), CannotOpenMessage(fixture.path));
    }
    EXPECT_EQ(view.calls, kOpening);
}

// The outcome alone, as the console tool takes it: each way a run ends has
// its kind, so no view has to tell them apart by cue, page or text.
TEST(SuggestOutcome, NamesTheKindAndTheLine) {
    const std::string tooLong(41, '2');
    const struct {
        std::string typed;
        TSuggestKind kind;
        std::string message;
        std::size_t suggestions;
    } cases[] = {
        {" 2-223 ", TSuggestKind::Suggestions, "", 2},
        {"22-23", TSuggestKind::NotFound, "not found", 0},
        {"2220000", TSuggestKind::NothingMemorable, "no memorable phoneword", 0},
        {"555 12!", TSuggestKind::WrongNumber, "Wrong phone number.", 0},
        {tooLong, TSuggestKind::Refused, TooLongMessage(), 0},
        {"   ", TSuggestKind::Empty, "", 0},
    };
    testing::TOpenedDictionary fixture(kWords);
    for (const auto& c : cases) {
        const TSuggestOutcome outcome = SuggestOutcomeOf(fixture.dictionary, c.typed);
        EXPECT_EQ(outcome.kind, c.kind) << c.typed;
        EXPECT_EQ(outcome.text, NormalizeInput(c.typed)) << c.typed;
        EXPECT_EQ(outcome.message, c.message) << c.typed;
        EXPECT_EQ(outcome.suggestions.size(), c.suggestions) << c.typed;
    }
    EXPECT_THROW(SuggestForText(fixture.dictionary, tooLong, {}), NumberTooLongError);
}

}  // namespace
}  // namespace keyloom
