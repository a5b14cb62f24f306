#include "dictionary/WordIndex.h"

#include <algorithm>

#include "base/DictionaryFormat.h"
#include "base/KeypadTable.h"

namespace keyloom {

// Records are visited from the last to the first, so a word's end, the
// next NUL, is known from the records after it: each byte of the block is
// looked at once, even when records hold no NUL and words run on.  The
// entries are then put in file order, which their chains keep.
TWordIndex::TWordIndex(std::string_view block, std::int32_t recordSize,
                       const std::vector<THeldRange>& held) {
    if (block.empty() || recordSize <= 0) {
        return;
    }
    const auto step = static_cast<std::size_t>(recordSize);
    struct Entry {
        std::uint32_t record;
        std::uint32_t length;
        std::uint64_t signature;
    };
    std::vector<Entry> entries;  // last record first
    // At most a record each: grown by doubling, the copies touched twice
    // the memory, a page fault a page.  Never more than the block itself
    // takes, for records of a few bytes that hold no words.
    std::size_t most = 0;
    for (const auto& range : held) {
        const std::size_t to = std::min(range.second, block.size());
        most += range.first < to ? (to - 1) / step - range.first / step + 1 : 0;
    }
    entries.reserve(std::min(most, block.size() / sizeof(Entry)));
    for (auto range = held.rbegin(); range != held.rend(); ++range) {
        const std::size_t from = range->first;
        const std::size_t to = std::min(range->second, block.size());
        if (from >= to) {
            continue;
        }
        // What follows the range is a hole or the end: a word ends there.
        // The word at scannedFrom, the start of the record after this one:
        // its signature, length, whether it is letters only, its base^length.
        std::size_t scannedFrom = to;
        std::uint64_t nextSignature = 0;
        std::size_t nextLength = 0;
        bool nextLetters = true;
        std::uint64_t nextPower = 1;
        for (std::size_t record = (to - 1) / step;; --record) {
            const std::size_t start = record * step;
            if (start < from) {
                break;  // starts in a hole: an empty word
            }
            const auto own = format::OwnWordOf(block.substr(start, scannedFrom - start));
            std::uint64_t signature = 0;
            std::uint64_t power = 1;
            bool letters = true;
            for (std::size_t i = 0; i < own.text.size() && letters; ++i) {
                const char digit = KeyOf(own.text[i]);
                letters = digit != 0;
                signature = AppendKey(signature, digit);
                power *= kSignatureBase;
            }
            std::size_t length = own.text.size();
            if (!own.ends) {
                // No NUL in the record: its word runs on into the next one.
                signature = signature * nextPower + nextSignature;
                power *= nextPower;
                length += nextLength;
                letters = letters && nextLetters;
            }
            // Empty, or not letters only: never found.
            if (length > 0 && letters) {
                entries.push_back({static_cast<std::uint32_t>(record),
                                   static_cast<std::uint32_t>(length), signature});
            }
            scannedFrom = start;
            nextSignature = signature;
            nextLength = length;
            nextLetters = letters;
            nextPower = power;
            if (record == 0) {
                break;
            }
        }
    }
    std::reverse(entries.begin(), entries.end());
    records_.resize(entries.size());
    for (std::size_t e = 0; e < entries.size(); ++e) {
        records_[e] = entries[e].record;
    }
    chains_.Build(entries.size(), [&](std::size_t e) {
        return std::pair{std::size_t{entries[e].length}, entries[e].signature};
    });
}

}  // namespace keyloom
