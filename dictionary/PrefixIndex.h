#pragma once

// Words by the keypad signature of their first letters: the words that
// start with a given group of digits and run on by a few letters.  Built
// in one pass into hashed chains, like the word index (some 7 ms of CPU
// for the bundled dictionary), for a process that asks for such words.

#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionary/HashedChains.h"

namespace keyloom {

class TPrefixIndex {
  public:
    static constexpr std::size_t kMaxExtra = 4;

    TPrefixIndex(std::string_view block, std::int32_t recordSize);

    // Records, in file order, whose letters-only word is longer than the
    // digits by 1 to kMaxExtra letters and may start with them; the caller
    // confirms the match.
    std::vector<std::uint32_t> Candidates(std::string_view digits) const;

  private:
    struct Entry {
        std::uint64_t signature;  // of the first `prefix` letters
        std::uint32_t prefix;
        std::uint32_t record;
    };
    std::vector<Entry> entries_;  // in file order
    THashedChains chains_;        // by prefix length and signature
};

}  // namespace keyloom
