#pragma once

// Phonewords of a number of digits and dashes: every combination of its
// dash-separated groups, each kept in digits or replaced by a dictionary
// word, that holds at least one word; the most letters first.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"

namespace keyloom {

class TResultList;

// A number refused for the number of its results.
class TooManyResults : public Exception {
  public:
    using Exception::Exception;
};

// A list numbers its results, the all-digits choice included, in 32 bits:
// no number gets more results than this.
inline constexpr std::uint64_t kMaxListedResults = 0xFFFFFFFEu;
// What the list takes a result at most while it is built and sorted: the
// result's pair and its letter count.
inline constexpr std::uint64_t kResultListBytesPerResult = 8;

// Refuses, with TooManyResults and before building anything, a number that
// would give more than maxResults results.
TResultList SearchWords(TDictionary& dictionary, std::string_view number,
                        std::uint64_t maxResults = kMaxListedResults);

// All results of one number have the same width and differ only where a
// group became a word.  So the list keeps the text of every choice for the
// groups before a split and for those after it, in two small tables, and
// for each result, in sorted order, which pair of entries makes it: four
// bytes a result.  Copies share the one immutable list.
class TResultList {
  public:
    TResultList() = default;
    // Texts of one width in fixed-width slots, listed in the given order of
    // slot numbers.
    TResultList(std::size_t width, std::string slots, std::vector<std::uint32_t> order);

    [[nodiscard]] std::size_t size() const { return data_ ? data_->order.size() : 0; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] std::size_t Width() const {
        return data_ ? data_->headWidth + data_->tailWidth : 0;
    }
    // Writes the Width() bytes of result i at out.
    void CopyTo(std::size_t i, char* out) const {
        const Storage& d = *data_;
        const std::uint32_t pair = d.order[i];
        const std::uint32_t head = pair / d.tailCount;
        const std::uint32_t tail = pair - head * d.tailCount;
        std::memcpy(out, d.heads.data() + std::size_t{head} * d.headWidth, d.headWidth);
        std::memcpy(out + d.headWidth, d.tails.data() + std::size_t{tail} * d.tailWidth,
                    d.tailWidth);
    }
    std::string operator[](std::size_t i) const;
    [[nodiscard]] std::vector<std::string> ToStrings() const;
    // The results joined by '\n', without a final one.
    [[nodiscard]] std::string Joined() const;

  private:
    friend TResultList SearchWords(TDictionary&, std::string_view, std::uint64_t);
    struct Storage {
        std::size_t headWidth = 0;
        std::size_t tailWidth = 0;
        std::uint32_t tailCount = 1;
        std::string heads;  // headWidth bytes an entry
        std::string tails;  // tailWidth bytes an entry
        // head entry * tailCount + tail entry, for each result in order
        std::vector<std::uint32_t> order;
    };
    explicit TResultList(std::shared_ptr<const Storage> data) : data_(std::move(data)) {}

    std::shared_ptr<const Storage> data_;
};

// -1 when a has more letters than b, 1 when fewer, 0 when as many.
int CompareByLetterCount(std::string_view a, std::string_view b);

// The program's quicksort, on letter counts; items move with their keys.
// Results with equal counts end in the order this exact procedure leaves.
void SortByLetterCount(std::vector<std::uint8_t>& letters, std::vector<std::uint32_t>& items);
void SortByLetterCount(std::vector<std::uint16_t>& letters, std::vector<std::uint32_t>& items);
void SortByLetterCount(std::vector<std::uint32_t>& letters, std::vector<std::uint32_t>& items);
void SortResults(std::vector<std::string>& results);

}  // namespace keyloom
