#pragma once

#include <random>
#include <string>
#include <string_view>

namespace keyloom::testing {

// Up to maxLength characters drawn from the alphabet; a character that
// stands in it twice comes twice as often.
inline std::string RandomText(std::mt19937& random, std::string_view alphabet, int maxLength) {
    std::string text(std::uniform_int_distribution<int>(0, maxLength)(random), ' ');
    for (char& c : text) {
        c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    return text;
}

}  // namespace keyloom::testing
