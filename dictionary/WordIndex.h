#pragma once

// What the loaded record area holds, found in one pass at load: the length
// of each record's word and, for words of letters only, a lookup by keypad
// signature.  Keeps searches linear in what they find, whatever the file.

#include <cstdint>
#include <string_view>
#include <vector>

namespace keyloom {

class WordIndex {
  public:
    WordIndex(std::string_view block, std::int32_t recordSize);

    // Length of the word that starts at the record: up to the first NUL, or
    // to the end of the block.
    std::uint32_t WordLength(std::size_t record) const { return wordLength_[record]; }
    // Records, in file order, whose letters-only word may spell the digits;
    // the caller confirms the match.
    std::vector<std::uint32_t> Candidates(std::string_view digits) const;

  private:
    struct Entry {
        std::uint64_t signature;
        std::uint32_t length;
        std::uint32_t record;
    };
    std::vector<std::uint32_t> wordLength_;
    std::vector<Entry> entries_;
};

}  // namespace keyloom
