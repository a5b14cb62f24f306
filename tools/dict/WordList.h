#pragma once

// Turning word lists into the words of a dictionary file.

#include <algorithm>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/DictionaryFormat.h"
#include "tools/dict/Folding.h"

namespace keyloom::wordlist {

// Longer words are dropped: no number is that long, and one such word would
// make every record of the file as long.
inline constexpr std::size_t kMaxWordLength = 64;

// What became of the lines read.
struct TCollectCounts {
    std::size_t read = 0;        // non-empty lines
    std::size_t folded = 0;      // kept after folding accents or ligatures
    std::size_t dropped = 0;     // no A..Z form
    std::size_t tooShort = 0;    // shorter than the minimum length
    std::size_t tooLong = 0;     // longer than kMaxWordLength
    std::size_t duplicates = 0;  // merged into a word already collected
    std::size_t offensive = 0;   // left out as offensive
};

// Collects folded words, each once, with the most common (lowest) level
// any of its lines gave it; the offensive words only when asked to.
class TWordCollector {
  public:
    TWordCollector(std::size_t minLength, TEncoding encoding, bool keepOffensive = false)
        : minLength_(std::max<std::size_t>(minLength, 1)),
          encoding_(encoding),
          keepOffensive_(keepOffensive) {}

    // One line of a list; a trailing CR is dropped, an empty line skipped.
    // Names: the line is a proper name or an abbreviation.
    void Add(std::string_view line, std::uint8_t level = format::kUnknownLevel, bool names = false);
    // Every line of a list.
    void AddList(std::istream& list, std::uint8_t level = format::kUnknownLevel,
                 bool names = false);

    // In alphabetical order, with their levels.
    std::vector<format::TLeveledWord> Words() const;
    const TCollectCounts& Counts() const { return counts_; }

  private:
    std::size_t minLength_;
    TEncoding encoding_;
    bool keepOffensive_;
    TLetterFolder folder_;
    struct Entry {
        std::uint8_t level;
        bool name;
    };
    std::unordered_map<std::string, Entry> levels_;
    TCollectCounts counts_;
};

}  // namespace keyloom::wordlist
