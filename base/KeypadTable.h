#pragma once

// The telephone keypad: which key carries each letter.  Texts are bytes;
// only 'A'..'Z' are letters.

#include <array>
#include <string>
#include <string_view>

namespace keyloom {

// Letters of the keys 2..9; index 0 is key 2.
inline constexpr std::array<std::string_view, 8> KeypadLetters = {"ABC", "DEF",  "GHI", "JKL",
                                                                  "MNO", "PQRS", "TUV", "WXYZ"};

namespace keypad_detail {

struct TDigitTable {
    char digit[256] = {};
    constexpr TDigitTable() {
        for (std::size_t key = 0; key < KeypadLetters.size(); ++key) {
            for (const char letter : KeypadLetters[key]) {
                digit[static_cast<unsigned char>(letter)] = static_cast<char>('2' + key);
            }
        }
    }
};

inline constexpr TDigitTable kDigitTable{};

}  // namespace keypad_detail

// '2'..'9' for an upper-case letter, 0 for every other byte.
constexpr char KeyOf(char c) {
    return keypad_detail::kDigitTable.digit[static_cast<unsigned char>(c)];
}

// The text with each upper-case letter replaced by the digit of its key;
// every other byte (digits, dashes) kept as it is.
inline std::string LettersToDigits(std::string_view text) {
    std::string digits(text);
    for (char& c : digits) {
        if (const char key = KeyOf(c); key != 0) {
            c = key;
        }
    }
    return digits;
}

}  // namespace keyloom
