#include <gtest/gtest.h>

#include "Output.h"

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
        {"\xE2\x82Z", "\"\\ufffd\\ufffdZ\""}};
    for (const auto& [bytes, json] : cases) {
        EXPECT_EQ(JsonString(bytes), json) << bytes;
    }
}

TEST(JsonOutcome, NamesTheKindAndListsTheResults) {
    std::string text;
    {
        StringOutput out(text);
        WriteJson({"1-800-cab", "1-800-CAB", OutcomeKind::Digits, {"1-800-222"}}, out);
        WriteJson({" 0", "0", OutcomeKind::NotFound, {}}, out);
    }
    EXPECT_EQ(text,
              "{\"input\":\"1-800-cab\",\"text\":\"1-800-CAB\",\"kind\":\"digits\","
              "\"results\":[\"1-800-222\"]}\n"
              "{\"input\":\" 0\",\"text\":\"0\",\"kind\":\"not found\",\"results\":[]}\n");
}

}  // namespace
}  // namespace keyloom
