#include <gtest/gtest.h>

#include "ExampleDictionary.h"
#include "RecordingView.h"
#include "engine/ConvertCommand.h"
#include "engine/Keypad.h"

namespace keyloom {
namespace {

using testing::Calls;
using testing::RecordingView;

struct ConvertCase {
    const char* typed;
    Calls tail;  // the calls after the common opening
    const char* phoneAfter;
};

void PrintTo(const ConvertCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class ConvertCommand : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertCommand, ReportsThroughTheView) {
    const ConvertCase& c = GetParam();
    testing::OpenedDictionary fixture;
    RecordingView view(c.typed);
    RunConvert(view, fixture.dictionary);
    Calls expected = {"Panel General", "ClearResult", "SetPhoneText " + NormalizeInput(c.typed)};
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
    RecordingView view(" 228 ");
    try {
        RunConvert(view, unopened);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Cannot open the file \"\".");
    }
    EXPECT_EQ(view.calls, (Calls{"Panel General", "ClearResult", "SetPhoneText 228"}));
}

}  // namespace
}  // namespace keyloom
