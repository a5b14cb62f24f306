#pragma once

// Entries hashed by a length and a keypad signature into chains of entry
// numbers: the table both word indexes keep, built in one pass, about one
// entry a bucket on average.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/KeySignature.h"

namespace keyloom {

class THashedChains {
  public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // keyOf(e) gives entry e's length and signature.  Each chain lists its
    // entries from the first number to the last.
    template <typename KeyOf>
    void Build(std::size_t count, KeyOf&& keyOf) {
        if (count == 0) {
            return;
        }
        const unsigned bits = std::bit_width(count);
        shift_ = 64 - bits;
        heads_.assign(std::size_t{1} << bits, kNone);
        next_.resize(count);
        // Last entry first, each in front of its chain.
        for (std::size_t e = count; e-- > 0;) {
            const auto [length, signature] = keyOf(e);
            auto& head = heads_[Bucket(length, signature)];
            next_[e] = head;
            head = static_cast<std::uint32_t>(e);
        }
    }

    bool Empty() const { return heads_.empty(); }

    // The first entry of the chain the key falls in, or kNone; the chain
    // holds other keys too.
    std::uint32_t First(std::size_t length, std::uint64_t signature) const {
        return heads_[Bucket(length, signature)];
    }
    std::uint32_t Next(std::uint32_t entry) const { return next_[entry]; }

    // Starts reading the key's chain head, for a lookup soon after.
    void Prefetch(std::size_t length, std::uint64_t signature) const {
        __builtin_prefetch(&heads_[Bucket(length, signature)]);
    }

  private:
    // Fibonacci hashing: the top bits of the product mix every digit in.
    std::size_t Bucket(std::size_t length, std::uint64_t signature) const {
        return static_cast<std::size_t>(((signature ^ length) * kSignatureBase) >> shift_);
    }

    unsigned shift_ = 64;
    std::vector<std::uint32_t> heads_;  // first entry of each bucket
    std::vector<std::uint32_t> next_;   // next entry in the same bucket
};

}  // namespace keyloom
