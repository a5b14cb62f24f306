#include "WordIndex.h"

#include <bit>
#include <cstring>

#include "KeypadTable.h"

namespace keyloom {
namespace {

constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

// The signature of a word with one more key after it.
std::uint64_t Append(std::uint64_t signature, char digit) {
    return signature * kBase + static_cast<std::uint64_t>(digit - '0');
}

}  // namespace

std::uint64_t WordIndex::Signature(std::string_view digits) {
    std::uint64_t signature = 0;
    for (const char d : digits) {
        signature = Append(signature, d);
    }
    return signature;
}

// Fibonacci hashing: the top bits of the product mix every digit in.
std::size_t WordIndex::Bucket(std::size_t length, std::uint64_t signature) const {
    return static_cast<std::size_t>(((signature ^ length) * kBase) >> shift_);
}

// Records are visited from the last to the first and pushed in front of
// their bucket's chain, so every chain comes out in file order; each byte
// of a word is read once and the rest of its record not at all.
WordIndex::WordIndex(std::string_view block, std::int32_t recordSize) {
    if (block.empty() || recordSize <= 0) {
        return;
    }
    const auto step = static_cast<std::size_t>(recordSize);
    const std::size_t records = (block.size() + step - 1) / step;
    const unsigned bits = std::bit_width(records);  // at most one record a bucket on average
    shift_ = 64 - bits;
    heads_.assign(std::size_t{1} << bits, kNone);
    next_.resize(records);
    for (std::size_t record = records; record-- > 0;) {
        const char* word = block.data() + record * step;
        const std::size_t room = block.size() - record * step;
        const void* nul = std::memchr(word, '\0', room);
        const std::size_t length = nul ? static_cast<const char*>(nul) - word : room;
        std::uint64_t signature = 0;
        std::size_t i = 0;
        for (; i < length; ++i) {
            const char digit = dictionary_keypad::DigitOf(word[i]);
            if (digit == 0) {
                break;
            }
            signature = Append(signature, digit);
        }
        if (length == 0 || i < length) {
            continue;  // empty, or not letters only: never found
        }
        auto& head = heads_[Bucket(length, signature)];
        next_[record] = head;
        head = static_cast<std::uint32_t>(record);
    }
}

}  // namespace keyloom
