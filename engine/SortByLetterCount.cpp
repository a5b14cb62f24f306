#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/Keypad.h"
#include "engine/WordSearch.h"

namespace keyloom {

namespace {

std::uint32_t LetterCount(std::string_view text) {
    return static_cast<std::uint32_t>(std::count_if(text.begin(), text.end(), IsLetter));
}

}  // namespace

int CompareByLetterCount(std::string_view a, std::string_view b) {
    const auto na = LetterCount(a);
    const auto nb = LetterCount(b);
    return na > nb ? -1 : (na < nb ? 1 : 0);
}

namespace {

// What the passes below do to a range of equal keys: both scans stop at
// every item, so a pass reverses the range, and its two parts (less the
// middle item of an odd range) are then sorted alike.  Two reversals in a
// row keep a part's order, so the range's halves end exchanged at every
// other level: "reversed" says the range stands reversed already.
void SortEqualRun(std::uint32_t* items, std::size_t n, bool reversed) {
    while (n >= 2) {
        const std::size_t half = n / 2;
        if (!reversed) {
            std::swap_ranges(items, items + half, items + n - half);
        }
        SortEqualRun(items, half, !reversed);
        items += n - half;
        n = half;
        reversed = !reversed;
    }
}

// Hoare's quicksort with a middle pivot that follows its item when it is
// exchanged, so its key stays the one it started with.  Equal keys stop
// both scans and are exchanged, so the order it leaves among them is its
// own; callers depend on exactly that order.  The two parts of a partition
// are disjoint, so sorting them from an explicit stack, smaller part
// first, leaves the same result as recursion would.
template <typename Letter>
void Sort(std::vector<Letter>& letters, std::vector<std::uint32_t>& items) {
    if (letters.size() < 2) {
        return;
    }
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> pending{
        {0, static_cast<std::ptrdiff_t>(letters.size()) - 1}};
    while (!pending.empty()) {
        auto [l, r] = pending.back();
        pending.pop_back();
        while (true) {
            const Letter pivot = letters[(l + r) / 2];
            const Letter first = letters[l];
            const auto equal = std::find_if(letters.begin() + l + 1, letters.begin() + r + 1,
                                            [first](Letter k) { return k != first; });
            if (equal == letters.begin() + r + 1) {
                SortEqualRun(items.data() + l, static_cast<std::size_t>(r - l + 1), false);
                break;
            }
            std::ptrdiff_t i = l;
            std::ptrdiff_t j = r;
            do {
                while (letters[i] > pivot) {  // more letters sorts first
                    ++i;
                }
                while (letters[j] < pivot) {
                    --j;
                }
                if (i <= j) {
                    std::swap(letters[i], letters[j]);
                    std::swap(items[i], items[j]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            // Left part l..j, right part i..r.
            const bool left = l < j;
            const bool right = i < r;
            if (left && right) {
                if (j - l < r - i) {
                    pending.emplace_back(i, r);
                    r = j;
                } else {
                    pending.emplace_back(l, j);
                    l = i;
                }
            } else if (left) {
                r = j;
            } else if (right) {
                l = i;
            } else {
                break;
            }
        }
    }
}

}  // namespace

void SortByLetterCount(std::vector<std::uint8_t>& letters, std::vector<std::uint32_t>& items) {
    Sort(letters, items);
}

void SortByLetterCount(std::vector<std::uint16_t>& letters, std::vector<std::uint32_t>& items) {
    Sort(letters, items);
}

void SortByLetterCount(std::vector<std::uint32_t>& letters, std::vector<std::uint32_t>& items) {
    Sort(letters, items);
}

void SortResults(std::vector<std::string>& results) {
    std::vector<std::uint32_t> letters(results.size());
    std::transform(results.begin(), results.end(), letters.begin(),
                   [](const std::string& r) { return LetterCount(r); });
    std::vector<std::uint32_t> items(results.size());
    std::iota(items.begin(), items.end(), 0u);
    SortByLetterCount(letters, items);
    std::vector<std::string> sorted;
    sorted.reserve(results.size());
    for (const auto k : items) {
        sorted.push_back(std::move(results[k]));
    }
    results = std::move(sorted);
}

}  // namespace keyloom
