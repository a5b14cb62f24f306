#include <gtest/gtest.h>

#include "engine/Keypad.h"

namespace keyloom {
namespace {

TEST(Keypad, LetterToDigit) {
    const std::pair<char, char> cases[] = {{'A', '2'}, {'C', '2'},   {'Q', '7'}, {'S', '7'},
                                           {'V', '8'}, {'Z', '9'},   {'a', '0'}, {'5', '0'},
                                           {'-', '0'}, {'\xC9', '0'}};
    for (const auto& [letter, digit] : cases) {
        EXPECT_EQ(LetterToDigit(letter), digit) << letter;
    }
    // Every letter lies on exactly one of the keys 2..9.
    for (char c = 'A'; c <= 'Z'; ++c) {
        const char d = LetterToDigit(c);
        ASSERT_GE(d, '2');
        EXPECT_NE(KeypadLetters[d - '2'].find(c), std::string_view::npos);
    }
}

TEST(Keypad, LettersToDigits) {
    const std::pair<const char*, const char*> cases[] = {{"1-800-GET-CAB", "1-800-438-222"},
                                                         {"CALL-ME", "2255-63"},
                                                         {"", ""},
                                                         {"abcXYZ", "abc999"},
                                                         {"A\xC3\xA9Z",
                                                          "2\xC3\xA9"
                                                          "9"}};
    for (const auto& [text, digits] : cases) {
        EXPECT_EQ(LettersToDigits(text), digits) << text;
    }
}

TEST(Keypad, ClassifyNumber) {
    const std::pair<std::string, NumberClass> cases[] = {{"", ncDigits},
                                                         {"-", ncDigits},
                                                         {"---", ncDigits},
                                                         {"555-1234", ncDigits},
                                                         {"1-800-FLOWERS", ncLetters},
                                                         {"FLOWERS", ncLetters},
                                                         {"555 1234", ncInvalid},
                                                         {"+1-800", ncInvalid},
                                                         {"(555)12", ncInvalid},
                                                         {"flowers", ncInvalid},
                                                         {"FLOWERS.", ncInvalid},
                                                         {"CAF\xC3\x89", ncInvalid},
                                                         {std::string("22\0", 3), ncInvalid},
                                                         {"A-", ncLetters}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ClassifyNumber(text), expected) << text;
    }
}

TEST(Keypad, NormalizeInput) {
    const std::pair<std::string, std::string> cases[] = {
        {"  1-800-flowers\t", "1-800-FLOWERS"}, {"   ", ""},     {"\r\n 555 12 \n", "555 12"},
        {"caf\xC3\xA9", "CAF\xC3\xA9"},  // above 127 keeps its case and bytes
        {std::string("\0ab\0", 4), "AB"},       {"\x7F", "\x7F"}};
    for (const auto& [text, tidied] : cases) {
        EXPECT_EQ(NormalizeInput(text), tidied) << text;
    }
}

TEST(Keypad, EveryByteIsClassifiedAndTidiedConsistently) {
    for (int b = 0; b < 256; ++b) {
        const std::string text(1, static_cast<char>(b));
        const std::string tidied = NormalizeInput(text);
        EXPECT_EQ(tidied.empty(), b <= 32) << b;
        const bool letter = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
        const bool digitOrDash = (b >= '0' && b <= '9') || b == '-';
        const NumberClass expected =
            tidied.empty() || digitOrDash ? ncDigits : (letter ? ncLetters : ncInvalid);
        EXPECT_EQ(ClassifyNumber(tidied), expected) << b;
    }
}

}  // namespace
}  // namespace keyloom
