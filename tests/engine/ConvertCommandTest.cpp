#include <gtest/gtest.h>

#include "ExampleDictionary.h"
#include "RecordingView.h"
#include "engine/ConvertCommand.h"
#include "engine/ConvertOutcome.h"
#include "engine/Keypad.h"

namespace keyloom {
namespace {

using testing::TCalls;
using testing::TRecordingView;

struct ConvertCase {
    const char* typed;
    TCalls tail;  // the calls after the common opening
    const char* phoneAfter;
};

void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class ConvertCommand : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertCommand, ReportsThroughTheView) {
    const ConvertCase& c = GetParam();
    testing::TOpenedDictionary fixture;
    TRecordingView view(c.typed);
    RunConvert(view, fixture.dictionary);
    TCalls expected = {"Panel General", "ClearResult", "SetPhoneText " + NormalizeInput(c.typed)};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(view.phone, c.phoneAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConvertCommand,
    ::testing::Values(
        ConvertCase{"22-3", {"Success", "Lines AB-E BA-D BA-E AB-D BA-3 AB-3 22-D 22-E"}, "22-3"},
        ConvertCase{"  abc ", {"ClearResult", "SetPhoneText 222", "Success"}, "222"},
        ConvertCase{"1-800-cab", {"ClearResult", "SetPhoneText 1-800-222", "Success"}, "1-800-222"},
        ConvertCase{"2A", {"ClearResult", "SetPhoneText 22", "Success"}, "22"},
        ConvertCase{"555 12", {"Failure", "Line Wrong phone number."}, "555 12"},
        ConvertCase{"(555)12", {"Failure", "Line Wrong phone number."}, "(555)12"},
        ConvertCase{"+1-800", {"Failure", "Line Wrong phone number."}, "+1-800"},
        ConvertCase{"caf\xC3\xA9", {"Failure", "Line Wrong phone number."}, "CAF\xC3\xA9"},
        ConvertCase{"0", {"Failure", "Line not found", "Panel Hint1"}, "0"},
        ConvertCase{"-", {"Failure", "Line not found", "Panel Hint1"}, "-"},
        ConvertCase{"   ", {}, ""}, ConvertCase{"", {}, ""}));

TEST(ConvertCommandFailure, DictionaryErrorEndsTheCommandWithNothingWritten) {
    TDictionary unopened;
    TRecordingView view(" 228 ");
    try {
        RunConvert(view, unopened);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Cannot open the file \"\".");
    }
    EXPECT_EQ(view.calls, (TCalls{"Panel General", "ClearResult", "SetPhoneText 228"}));
}

// The outcome alone, as the console tool takes it: no view involved.
TEST(ConvertOutcome, NamesTheKindTheTextsAndTheLine) {
    const struct {
        const char* typed;
        TConvertKind kind;
        const char* text;
        const char* phoneText;
        const char* message;
        std::size_t results;
    } cases[] = {
        {" 22-3 ", TConvertKind::Phonewords, "22-3", "22-3", "", 8},
        {"  abc ", TConvertKind::Digits, "ABC", "222", "", 0},
        {"1-800-cab", TConvertKind::Digits, "1-800-CAB", "1-800-222", "", 0},
        {"0", TConvertKind::NotFound, "0", "0", "not found", 0},
        {"555 12", TConvertKind::WrongNumber, "555 12", "555 12", "Wrong phone number.", 0},
        {"   ", TConvertKind::Empty, "", "", "", 0},
    };
    testing::TOpenedDictionary fixture;
    for (const auto& c : cases) {
        const TConvertOutcome outcome = ConvertOutcomeOf(fixture.dictionary, c.typed);
        EXPECT_EQ(outcome.kind, c.kind) << c.typed;
        EXPECT_EQ(outcome.text, c.text) << c.typed;
        EXPECT_EQ(outcome.phoneText, c.phoneText) << c.typed;
        EXPECT_EQ(outcome.message, c.message) << c.typed;
        EXPECT_EQ(outcome.results.size(), c.results) << c.typed;
    }
}

// 2-2-2-2 gives 15 results with the example words: the bound is exact, and
// a refused number leaves the view as an unreadable dictionary does.
TEST(ConvertOutcome, ANumberPastTheBoundIsRefusedBeforeAnythingIsShown) {
    testing::TOpenedDictionary fixture;
    EXPECT_EQ(ConvertOutcomeOf(fixture.dictionary, "2-2-2-2", 15).results.size(), 15u);
    EXPECT_THROW(ConvertOutcomeOf(fixture.dictionary, "2-2-2-2", 14), TooManyResults);
    TRecordingView view("2-2-2-2");
    EXPECT_THROW(RunConvert(view, fixture.dictionary, 14), TooManyResults);
    EXPECT_EQ(view.calls, (TCalls{"Panel General", "ClearResult", "SetPhoneText 2-2-2-2"}));
}

}  // namespace
}  // namespace keyloom
