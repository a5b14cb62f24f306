#pragma once

// The telephone keypad, and how typed text is tidied and classified.
// Texts are bytes; only 'A'..'Z' are letters.

#include <array>
#include <string>
#include <string_view>

namespace keyloom {

// Letters of the keys 2..9; index 0 is key 2.
inline constexpr std::array<std::string_view, 8> KeypadLetters = {"ABC", "DEF",  "GHI", "JKL",
                                                                  "MNO", "PQRS", "TUV", "WXYZ"};

enum NumberClass { ncDigits = 0, ncLetters = 1, ncInvalid = 2 };

// The digit of the key that carries the letter, or '0'.
char LetterToDigit(char letter);
std::string LettersToDigits(std::string_view text);
NumberClass ClassifyNumber(std::string_view text);
// Trims bytes <= 32 from both ends and upper-cases a..z.
std::string NormalizeInput(std::string_view text);

inline bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace keyloom
