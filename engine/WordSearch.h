#pragma once

// Phonewords of a number of digits and dashes: every combination of its
// dash-separated groups, each kept in digits or replaced by a dictionary
// word, that holds at least one word; the most letters first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"

namespace keyloom {

// All results of one number have the same length, so they are kept in one
// buffer of fixed-size slots, in sorted order.
class TResultList {
  public:
    TResultList() = default;
    TResultList(std::size_t width, std::string buffer, std::vector<std::uint32_t> order);

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    std::string_view operator[](std::size_t i) const {
        return {buffer_.data() + std::size_t{order_[i]} * width_, width_};
    }
    std::vector<std::string> ToStrings() const;
    // The results joined by '\n', without a final one.
    std::string Joined() const;

  private:
    std::size_t width_ = 0;
    std::string buffer_;
    std::vector<std::uint32_t> order_;
};

// Result text above this many bytes is refused rather than built.
inline constexpr std::uint64_t kMaxResultBytes = 256ull << 20;

// Refuses, with a message, a number whose results would pass the bound.
TResultList SearchWords(TDictionary& dictionary, std::string_view number,
                        std::uint64_t maxResultBytes = kMaxResultBytes);

// -1 when a has more letters than b, 1 when fewer, 0 when as many.
int CompareByLetterCount(std::string_view a, std::string_view b);

// The program's quicksort, on letter counts; items move with their keys.
// Results with equal counts end in the order this exact procedure leaves.
void SortByLetterCount(std::vector<std::uint32_t>& letters, std::vector<std::uint32_t>& items);
void SortResults(std::vector<std::string>& results);

}  // namespace keyloom
