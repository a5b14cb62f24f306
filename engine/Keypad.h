#pragma once

// How typed text is turned into keys, tidied and classified.  The keypad
// itself is base/KeypadTable.h.  Texts are bytes; only 'A'..'Z' are letters.

#include <string>
#include <string_view>

#include "base/KeypadTable.h"

namespace keyloom {

enum NumberClass { ncDigits = 0, ncLetters = 1, ncInvalid = 2 };

// The digit of the key that carries the letter, or '0'.
char LetterToDigit(char letter);
NumberClass ClassifyNumber(std::string_view text);
// Trims bytes <= 32 from both ends and upper-cases a..z.
std::string NormalizeInput(std::string_view text);

inline bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace keyloom
