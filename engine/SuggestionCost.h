#pragma once

// What a suggestion costs, group by group; lower is better.  A dialled
// letter costs by its word's commonness level, a digit left as it is more
// than a letter of any word, and every group a little, so that a whole
// word beats a split into two words alike.

#include <cstddef>

#include "dictionary/Dictionary.h"

namespace keyloom {

struct TRankWeights {
    long letterBase = 10;     // a dialled letter of the most common words...
    long letterPerLevel = 1;  // ...and this much more per level of rarity
    long unknownLevel = 50;   // the level of words from a file without levels
    long name = 5;            // per letter of a proper name or abbreviation
    long digit = 200;         // per digit left as it is
    long group = 350;         // per group: one long word beats two short ones
    long spill = 1;           // a word that runs past the digits
    long rareForms = 2;       // for each of up to 3 forms less common than the word
};

long WordCost(const TRankWeights& weights, const TFoundWord& word, std::size_t dialled);

inline long DigitsCost(const TRankWeights& weights, std::size_t digits) {
    return weights.digit * static_cast<long>(digits);
}

}  // namespace keyloom
