#include "dictionary/PrefixIndex.h"

#include <algorithm>
#include <bit>

#include "base/DictionaryFormat.h"
#include "base/KeySignature.h"
#include "base/KeypadTable.h"

namespace keyloom {

std::size_t TPrefixIndex::Bucket(std::uint32_t prefix, std::uint64_t signature) const {
    return static_cast<std::size_t>(((signature ^ prefix) * kSignatureBase) >> shift_);
}

TPrefixIndex::TPrefixIndex(std::string_view block, std::int32_t recordSize) {
    if (recordSize <= 0) {
        return;
    }
    const auto step = static_cast<std::size_t>(recordSize);
    for (std::size_t start = 0; start < block.size(); start += step) {
        const auto word = format::WordAt(block, start);
        const bool lettersOnly =
            std::all_of(word.begin(), word.end(), [](char c) { return KeyOf(c) != 0; });
        if (word.size() < 2 || !lettersOnly) {
            continue;
        }
        const std::size_t shortest = word.size() > kMaxExtra ? word.size() - kMaxExtra : 1;
        std::uint64_t signature = 0;
        for (std::size_t p = 1; p < word.size(); ++p) {
            signature = AppendKey(signature, KeyOf(word[p - 1]));
            if (p >= shortest) {
                entries_.push_back({signature, static_cast<std::uint32_t>(p),
                                    static_cast<std::uint32_t>(start / step)});
            }
        }
    }
    if (entries_.empty()) {
        return;
    }
    const unsigned bits = std::bit_width(entries_.size());  // at most one a bucket on average
    shift_ = 64 - bits;
    heads_.assign(std::size_t{1} << bits, kNone);
    next_.resize(entries_.size());
    // Last entry first, each in front of its chain: chains in file order.
    for (std::size_t e = entries_.size(); e-- > 0;) {
        auto& head = heads_[Bucket(entries_[e].prefix, entries_[e].signature)];
        next_[e] = head;
        head = static_cast<std::uint32_t>(e);
    }
}

std::vector<std::uint32_t> TPrefixIndex::Candidates(std::string_view digits) const {
    std::vector<std::uint32_t> records;
    if (heads_.empty()) {
        return records;
    }
    const auto prefix = static_cast<std::uint32_t>(digits.size());
    const std::uint64_t signature = KeySignature(digits);
    for (std::uint32_t e = heads_[Bucket(prefix, signature)]; e != kNone; e = next_[e]) {
        if (entries_[e].prefix == prefix && entries_[e].signature == signature) {
            records.push_back(entries_[e].record);
        }
    }
    return records;
}

}  // namespace keyloom
