#include "WordIndex.h"

#include <algorithm>
#include <tuple>

#include "KeypadTable.h"

namespace keyloom {
namespace {

constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;

// The signature of a word with one more key in front of it.
std::uint64_t Prepend(char digit, std::uint64_t signature) {
    return static_cast<std::uint64_t>(digit - '0') + kBase * signature;
}

auto Key(std::uint32_t length, std::uint64_t signature) {
    return std::tuple(length, signature);
}

}  // namespace

WordIndex::WordIndex(std::string_view block, std::int32_t recordSize) {
    const std::size_t size = block.size();
    const auto step = static_cast<std::size_t>(recordSize);
    if (size == 0 || recordSize <= 0) {
        return;
    }
    wordLength_.resize((size + step - 1) / step);

    // Walk backwards so that each byte is looked at once: at every position
    // the state describes the word that would start there.
    std::uint32_t length = 0;
    std::uint64_t signature = 0;
    bool lettersOnly = true;
    for (std::size_t i = size; i-- > 0;) {
        const char c = block[i];
        if (c == '\0') {
            length = 0;
            signature = 0;
            lettersOnly = true;
        } else {
            ++length;
            const char digit = dictionary_keypad::DigitOf(c);
            if (lettersOnly && digit != 0) {
                signature = Prepend(digit, signature);
            } else {
                lettersOnly = false;
            }
        }
        if (i % step == 0) {
            const auto record = static_cast<std::uint32_t>(i / step);
            wordLength_[record] = length;
            if (lettersOnly && length > 0) {
                entries_.push_back({signature, length, record});
            }
        }
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.length, a.signature, a.record) <
               std::tie(b.length, b.signature, b.record);
    });
}

std::vector<std::uint32_t> WordIndex::Candidates(std::string_view digits) const {
    std::uint64_t signature = 0;
    for (std::size_t i = digits.size(); i-- > 0;) {
        signature = Prepend(digits[i], signature);
    }
    const auto key = Key(static_cast<std::uint32_t>(digits.size()), signature);
    auto first = std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [](const Entry& e, const auto& k) { return Key(e.length, e.signature) < k; });
    std::vector<std::uint32_t> records;
    for (; first != entries_.end() && Key(first->length, first->signature) == key; ++first) {
        records.push_back(first->record);
    }
    return records;
}

}  // namespace keyloom
