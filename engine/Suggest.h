#pragma once

// Grouping suggestions: the best phonewords of a number over every way of
// cutting its digits into groups, for when the groups as typed give none.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"

namespace keyloom {

struct SuggestOptions {
    std::size_t top = 20;
    std::size_t minWordLength = 1;
    bool keepDashes = true;  // typed dashes stay as cuts
};

// Numbers longer than this many digits are refused: suggestions are for
// telephone numbers, and the work grows with the cube of the length.
inline constexpr std::size_t kMaxSuggestDigits = 40;

// Phonewords written like the search's results (groups joined by '-'):
// most letters first, then fewer groups, then alphabetical.  Number holds
// digits and dashes only.
std::vector<std::string> SuggestPhonewords(TDictionary& dictionary, std::string_view number,
                                           const SuggestOptions& options = {});

}  // namespace keyloom
