#include "dictionary/PrefixIndex.h"

#include <algorithm>
#include <utility>

#include "base/DictionaryFormat.h"
#include "base/KeySignature.h"
#include "base/KeypadTable.h"

namespace keyloom {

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
    chains_.Build(entries_.size(), [&](std::size_t e) {
        return std::pair{std::size_t{entries_[e].prefix}, entries_[e].signature};
    });
}

std::vector<std::uint32_t> TPrefixIndex::Candidates(std::string_view digits) const {
    std::vector<std::uint32_t> records;
    if (chains_.Empty()) {
        return records;
    }
    const auto prefix = static_cast<std::uint32_t>(digits.size());
    const std::uint64_t signature = KeySignature(digits);
    for (std::uint32_t e = chains_.First(prefix, signature); e != THashedChains::kNone;
         e = chains_.Next(e)) {
        if (entries_[e].prefix == prefix && entries_[e].signature == signature) {
            records.push_back(entries_[e].record);
        }
    }
    return records;
}

}  // namespace keyloom
