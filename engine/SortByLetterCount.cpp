#include <algorithm>
#include <numeric>
#include <utility>

#include "Keypad.h"
#include "WordSearch.h"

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

// Hoare's quicksort with a middle pivot that follows its item when it is
// exchanged.  Equal keys stop both scans and are exchanged, so the order it
// leaves among them is its own; callers depend on exactly that order.  The
// two parts of a partition are disjoint, so sorting them from an explicit
// stack, smaller part first, leaves the same result as recursion would.
void SortByLetterCount(std::vector<std::uint32_t>& letters, std::vector<std::uint32_t>& items) {
    if (letters.size() < 2) {
        return;
    }
    // More letters sorts first.
    const auto before = [&](std::ptrdiff_t x, std::ptrdiff_t p) { return letters[x] > letters[p]; };
    const auto after = [&](std::ptrdiff_t x, std::ptrdiff_t p) { return letters[x] < letters[p]; };
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> pending{
        {0, static_cast<std::ptrdiff_t>(letters.size()) - 1}};
    while (!pending.empty()) {
        auto [l, r] = pending.back();
        pending.pop_back();
        while (true) {
            std::ptrdiff_t i = l;
            std::ptrdiff_t j = r;
            std::ptrdiff_t p = (l + r) / 2;
            do {
                while (before(i, p)) {
                    ++i;
                }
                while (after(j, p)) {
                    --j;
                }
                if (i <= j) {
                    std::swap(letters[i], letters[j]);
                    std::swap(items[i], items[j]);
                    if (p == i) {
                        p = j;
                    } else if (p == j) {
                        p = i;
                    }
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
