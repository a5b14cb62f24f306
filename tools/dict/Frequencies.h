#pragma once

// How often words are used, from the table of word counts compiled in from
// resources/words/frequencies.txt (SUBTLEX-US).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace keyloom::wordlist {

class TFrequencyTable {
  public:
    // Lines WORD<TAB>COUNT and a line "#total N", the words counted in all;
    // other lines starting with # are comments.  Throws on a malformed line.
    explicit TFrequencyTable(std::string_view text);

    // The table compiled into the program.
    static const TFrequencyTable& Builtin();

    // Ten times the word's Zipf value, log10 of its occurrences in a
    // billion words, from 1 to 255; 0 when the table lacks the word.
    std::uint8_t ByteOf(const std::string& word) const;
    std::size_t Size() const { return counts_.size(); }

  private:
    std::unordered_map<std::string, std::uint64_t> counts_;
    std::uint64_t total_ = 0;
};

}  // namespace keyloom::wordlist
