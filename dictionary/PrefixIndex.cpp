#include "dictionary/PrefixIndex.h"

#include <algorithm>
#include <tuple>

#include "base/DictionaryFormat.h"
#include "base/KeySignature.h"
#include "base/KeypadTable.h"

namespace keyloom {
namespace {

auto Key(std::uint32_t prefix, std::uint64_t signature) {
    return std::tuple(prefix, signature);
}

}  // namespace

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
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.prefix, a.signature, a.record) <
               std::tie(b.prefix, b.signature, b.record);
    });
}

std::vector<std::uint32_t> TPrefixIndex::Candidates(std::string_view digits) const {
    const auto key = Key(static_cast<std::uint32_t>(digits.size()), KeySignature(digits));
    auto first = std::lower_bound(
        entries_.begin(), entries_.end(), key,
        [](const Entry& e, const auto& k) { return Key(e.prefix, e.signature) < k; });
    std::vector<std::uint32_t> records;
    for (; first != entries_.end() && Key(first->prefix, first->signature) == key; ++first) {
        records.push_back(first->record);
    }
    return records;
}

}  // namespace keyloom
