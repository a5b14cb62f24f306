#pragma once

// Words by the keypad signature of their first letters: the words that
// start with a given group of digits and run on by a few letters.  Built
// in one pass into hashed chains, like the word index (some 7 ms of CPU
// for the bundled dictionary), for a process that asks for such words.

#include <cstdint>
#include <string_view>
#include <vector>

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
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    std::size_t Bucket(std::uint32_t prefix, std::uint64_t signature) const;

    struct Entry {
        std::uint64_t signature;  // of the first `prefix` letters
        std::uint32_t prefix;
        std::uint32_t record;
    };
    unsigned shift_ = 64;
    std::vector<Entry> entries_;        // in file order
    std::vector<std::uint32_t> heads_;  // first entry of each bucket
    std::vector<std::uint32_t> next_;   // next entry in the same bucket, in file order
};

}  // namespace keyloom
