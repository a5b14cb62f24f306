#pragma once

// The dictionary's own copy of the keypad: which digit's key carries a byte.

namespace keyloom::dictionary_keypad {

inline constexpr const char* kLetters[8] = {"ABC", "DEF",  "GHI", "JKL",
                                            "MNO", "PQRS", "TUV", "WXYZ"};

struct DigitTable {
    char digit[256] = {};
    constexpr DigitTable() {
        for (int key = 0; key < 8; ++key) {
            for (const char* p = kLetters[key]; *p; ++p) {
                digit[static_cast<unsigned char>(*p)] = static_cast<char>('2' + key);
            }
        }
    }
};

inline constexpr DigitTable kDigitTable{};

// '2'..'9' for an upper-case letter, 0 for every other byte.
constexpr char DigitOf(char c) {
    return kDigitTable.digit[static_cast<unsigned char>(c)];
}

}  // namespace keyloom::dictionary_keypad
