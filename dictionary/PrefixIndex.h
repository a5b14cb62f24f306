#pragma once

// Words by the keypad signature of their first letters: the words that
// start with a given group of digits and run on by a few letters.  Worth
// its building time (tens of milliseconds) only to a process that asks for
// many such words, a batch of suggestions.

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
    struct Entry {
        std::uint64_t signature;  // of the first `prefix` letters
        std::uint32_t prefix;
        std::uint32_t record;
    };
    std::vector<Entry> entries_;
};

}  // namespace keyloom
