// IsMemorable (Suggest.h): what the search marks worth showing.

#include <algorithm>

#include "engine/Suggest.h"

namespace keyloom {

bool IsMemorable(const TSuggestion& suggestion, std::size_t digits) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : suggestion.text) {
        run = c >= 'A' && c <= 'Z' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest >= 3 && 2 * suggestion.dialled >= digits;
}

}  // namespace keyloom
