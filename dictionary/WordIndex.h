#pragma once

// Which records of the loaded area may spell a group of digits: a hash of
// each letters-only word's keypad signature, built in one pass at load.
// Keeps searches linear in what they find, whatever the file.

#include <cstdint>
#include <string_view>
#include <vector>

namespace keyloom {

class WordIndex {
  public:
    WordIndex(std::string_view block, std::int32_t recordSize);

    // Calls found(record) for each record, in file order, whose word may
    // spell the digits; the caller confirms the match.
    template <typename Found>
    void ForEachCandidate(std::string_view digits, Found&& found) const {
        if (heads_.empty()) {
            return;
        }
        for (std::uint32_t r = heads_[Bucket(digits.size(), Signature(digits))]; r != kNone;
             r = next_[r]) {
            found(r);
        }
    }

  private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static std::uint64_t Signature(std::string_view digits);
    std::size_t Bucket(std::size_t length, std::uint64_t signature) const;

    unsigned shift_ = 64;
    std::vector<std::uint32_t> heads_;  // first record of each bucket
    std::vector<std::uint32_t> next_;   // next record in the same bucket
};

}  // namespace keyloom
