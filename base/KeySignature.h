#pragma once

// The hash of a group of keys that the word indexes file words under: the
// same digits give the same signature, whichever letters spelled them.

#include <cstdint>
#include <string_view>

namespace keyloom {

// Odd, with its bits well mixed (2^64 divided by the golden ratio): a
// multiplier for the signature and for Fibonacci hashing of it.
inline constexpr std::uint64_t kSignatureBase = 0x9E3779B97F4A7C15ull;

// The signature of a group with one more key, '0'..'9', after it.
constexpr std::uint64_t AppendKey(std::uint64_t signature, char digit) {
    return signature * kSignatureBase + static_cast<std::uint64_t>(digit - '0');
}

constexpr std::uint64_t KeySignature(std::string_view digits) {
    std::uint64_t signature = 0;
    for (const char digit : digits) {
        signature = AppendKey(signature, digit);
    }
    return signature;
}

}  // namespace keyloom
