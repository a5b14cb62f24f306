#include <gtest/gtest.h>

#include "tools/convert/Output.h"

namespace keyloom {
namespace {

TEST(JsonString, EscapesEverythingThatIsNotPrintableAscii) {
    const std::pair<std::string, std::string> cases[] = {
        {"1-800-CAB", "\"1-800-CAB\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {std::string("\0\t\n\x7F", 4), "\"\\u0000\\u0009\\u000a\\u007f\""},
        {"caf\xC3\xA9", "\"caf\\u00e9\""},
        {"\xE2\x82\xAC", "\"\\u20ac\""},
        {"\xF0\x9F\x93\x9E", "\"\\ud83d\\udcde\""},  // a telephone receiver
        {"\xFF", "\"\\ufffd\""},
        {"\xC3", "\"\\ufffd\""},                        // cut short
        {"\xC0\xAF", "\"\\ufffd\\ufffd\""},             // overlong
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
        {"\xE2\x82Z", "\"\\ufffd\\ufffdZ\""},
        // No lead byte above F4: F5 to FF begin nothing, whatever follows.
        {"\xFA\x90\x82)", "\"\\ufffd\\ufffd\\ufffd)\""},
        {"\xF5\x80\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
        {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""}};  // past U+10FFFF
    for (const auto& [bytes, json] : cases) {
        EXPECT_EQ(JsonString(bytes), json) << bytes;
    }
}

TEST(JsonOutcome, NamesTheKindAndListsTheResults) {
    std::string text;
    {
        TStringOutput out(text);
        WriteJson({"1-800-cab", "1-800-CAB", TOutcomeKind::Digits, {"1-800-222"}}, out);
        WriteJson({" 0", "0", TOutcomeKind::NotFound, {}}, out);
    }
    EXPECT_EQ(text,
              "{\"input\":\"1-800-cab\",\"text\":\"1-800-CAB\",\"kind\":\"digits\","
              "\"results\":[\"1-800-222\"]}\n"
              "{\"input\":\" 0\",\"text\":\"0\",\"kind\":\"not found\",\"results\":[]}\n");
}

// Lists straight from the search's result list, in its order: one result,
// several, and a failed text with its message.
TEST(JsonOutcome, WritesResultListsAndFailures) {
    const auto listed = [](std::vector<std::uint32_t> order) {
        TTextOutcome outcome{"228", "228", TOutcomeKind::Phonewords};
        outcome.phonewords = TResultList(3, "CATACTBAT", std::move(order));
        return outcome;
    };
    TTextOutcome failed{"2-2", "2-2", TOutcomeKind::Failed};
    failed.error = "Cannot open the file \"x\".: Permission denied";
    std::string json;
    std::string lines;
    {
        TStringOutput out(json);
        WriteJson(listed({2}), out);
        WriteJson(listed({1, 0, 2}), out);
        WriteJson(failed, out);
        TStringOutput plain(lines);
        WriteLines(listed({1, 0, 2}), plain);
        WriteLines(failed, plain);
    }
    EXPECT_EQ(json,
              "{\"input\":\"228\",\"text\":\"228\",\"kind\":\"phonewords\",\"results\":[\"BAT\"]}\n"
              "{\"input\":\"228\",\"text\":\"228\",\"kind\":\"phonewords\","
              "\"results\":[\"ACT\",\"CAT\",\"BAT\"]}\n"
              "{\"input\":\"2-2\",\"text\":\"2-2\",\"kind\":\"error\","
              "\"error\":\"Cannot open the file \\\"x\\\".: Permission denied\",\"results\":[]}\n");
    EXPECT_EQ(lines, "ACT\nCAT\nBAT\n");  // a failure prints no line
}

}  // namespace
}  // namespace keyloom
