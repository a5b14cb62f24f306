#include "engine/Keypad.h"

namespace keyloom {

char LetterToDigit(char letter) {
    const char digit = KeyOf(letter);
    return digit != 0 ? digit : '0';
}

NumberClass ClassifyNumber(std::string_view text) {
    NumberClass result = ncDigits;
    for (const char c : text) {
        if (IsLetter(c)) {
            result = ncLetters;
        } else if (!((c >= '0' && c <= '9') || c == '-')) {
            return ncInvalid;
        }
    }
    return result;
}

std::string NormalizeInput(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    std::string tidied(text.substr(first, last - first));
    for (char& c : tidied) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return tidied;
}

}  // namespace keyloom
