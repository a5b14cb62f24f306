#pragma once

// Which records of the loaded area may spell a group of digits: a hash of
// each letters-only word's keypad signature, built in one pass at load.
// Keeps searches linear in what they find, whatever the file.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/KeySignature.h"
#include "dictionary/HashedChains.h"
#include "dictionary/HeldRange.h"

namespace keyloom {

class TWordIndex {
  public:
    TWordIndex(std::string_view block, std::int32_t recordSize)
        : TWordIndex(block, recordSize, {{0, block.size()}}) {}
    // held: the stretches in order, not overlapping.
    TWordIndex(std::string_view block, std::int32_t recordSize,
               const std::vector<THeldRange>& held);

    // Calls found(record) for each record, in file order, whose word may
    // spell the digits; the caller confirms the match.
    template <typename Found>
    void ForEachCandidate(std::string_view digits, Found&& found) const {
        if (chains_.Empty()) {
            return;
        }
        for (std::uint32_t e = chains_.First(digits.size(), KeySignature(digits));
             e != THashedChains::kNone; e = chains_.Next(e)) {
            found(records_[e]);
        }
    }

    // Calls found(i, record) as ForEachCandidate does for each of many
    // groups of one length, given by their signatures; reads of the table
    // are started ahead, so its misses of the cache overlap.
    template <typename Found>
    void ForEachCandidateOfMany(const std::vector<std::uint64_t>& signatures, std::size_t length,
                                Found&& found) const {
        if (chains_.Empty()) {
            return;
        }
        constexpr std::size_t kAhead = 16;
        for (std::size_t i = 0; i < signatures.size(); ++i) {
            if (i + kAhead < signatures.size()) {
                chains_.Prefetch(length, signatures[i + kAhead]);
            }
            for (std::uint32_t e = chains_.First(length, signatures[i]); e != THashedChains::kNone;
                 e = chains_.Next(e)) {
                found(i, records_[e]);
            }
        }
    }

  private:
    // Only records that hold a word have an entry, so the index follows
    // the words the file holds, not the count its header claims.
    THashedChains chains_;
    std::vector<std::uint32_t> records_;  // the record of each entry, in file order
};

}  // namespace keyloom
