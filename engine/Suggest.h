#pragma once

// Grouping suggestions: the best phonewords of a number over every way of
// cutting its digits into groups, ranked for what a person would pick.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"
#include "engine/SuggestionCost.h"

namespace keyloom {

class TCollocations;

// What typed dashes mean.
enum class TTypedDashes {
    CutsUnlessValid,  // formatting in a valid number of the region, else cuts
    Cuts,             // always cuts
    Ignored,          // never cuts
};

// Whether the last word may run past the number.
enum class TSpill {
    UnlessLocal,  // not past a number of seven digits or fewer
    Always,
    Never,
};

struct TSuggestOptions {
    std::size_t top = 20;
    std::size_t minWordLength = 1;
    TTypedDashes dashes = TTypedDashes::CutsUnlessValid;
    TSpill spill = TSpill::UnlessLocal;
    bool spellAreaCode = false;  // a valid ten-digit number's area code may be spelled
    std::string region;          // for numbers as people write them; empty: the locale's
    // The search is refused when it would need more memory than this.
    std::uint64_t maxMemory = UINT64_MAX;
    TRankWeights weights;
    // Words of the business ("plumbing"): words related to them rank first.
    std::vector<std::string> topics;
    bool explain = false;  // fill in each suggestion's why
    // Pairs of words that make one unit (HOT TUB); none: the phrase file
    // beside the dictionary, when there is one.
    TCollocations* collocations = nullptr;
};

struct TSuggestion {
    std::string text;            // groups joined by '-'
    std::size_t letters = 0;     // letters shown
    std::size_t dialled = 0;     // of those, the ones that are dialled; the rest end the text
    bool memorable = true;       // worth showing (IsMemorable), as far as the search knows
    long cost = 0;               // what it ranks by
    std::vector<TCostPart> why;  // its parts, when asked for (TSuggestOptions::explain)
};

// Numbers longer than this many digits are refused: suggestions are for
// telephone numbers.
inline constexpr std::size_t kMaxSuggestDigits = 40;

// Suggestions list at most this many.
inline constexpr std::size_t kMaxSuggestTop = 1000;

// A word that runs past the digits has at least this many letters, one of
// them dialled, and runs past by at most kMaxSpill.
inline constexpr std::size_t kMaxSpill = 4;
inline constexpr std::size_t kMinSpillWord = 4;

// Numbers of at most this many digits are local: no word runs past them
// unless asked.
inline constexpr std::size_t kLocalDigits = 7;

// Words of one or two letters are used only at this level or commoner.
inline constexpr std::uint8_t kShortWordLevel = 20;

// "Suggestions take numbers of up to 40 digits."
std::string TooLongMessage();

// A number with more digits than suggestions take, refused before any
// word is read.
class NumberTooLongError : public Exception {
  public:
    NumberTooLongError() : Exception(TooLongMessage()) {}
};

// Bytes the search takes at most for a number of so many digits.
std::uint64_t SuggestionMemory(std::size_t digits, std::size_t top);

// Best first, each text once: the lowest cost (SuggestionCost.h), then
// more letters dialled, then fewer groups, then alphabetical.  Number holds
// digits and dashes only; dashes are cuts unless options.dashes is
// Ignored.  A run of digits stays one group except at a cut.  digitsBefore
// counts the digits that will be written before the number (its country
// and area codes): they decide whether the number is local.  Throws
// TooManyResults when the search would take more than options.maxMemory.
std::vector<TSuggestion> SuggestPhonewords(TDictionary& dictionary, std::string_view number,
                                           const TSuggestOptions& options = {},
                                           std::size_t digitsBefore = 0);

// Makes ahead what a search of the text's number reads first: when its
// last word may run past the number, the words that run past each of its
// last groups of digits, kept with the tabled words of its scoring.  For a program that
// would otherwise wait (for libphonenumber); the search finds them made
// and suggests the same.  Throws what loading the words throws.
void PrepareSuggestions(TDictionary& dictionary, std::string_view text,
                        const TSuggestOptions& options);

// Whether the suggestion is worth showing for that many spelled digits: it
// dials letters for at least half of them, and holds a word of three
// letters or more.  Anything less is filler.
bool IsMemorable(const TSuggestion& suggestion, std::size_t digits);

}  // namespace keyloom
