#pragma once

// What the Convert command gives for a text, as plain data: the window and
// the console tool each show it their own way.

#include <cstdint>
#include <string>

#include "dictionary/Dictionary.h"
#include "engine/WordSearch.h"

namespace keyloom {

inline constexpr const char* kWrongNumberText = "Wrong phone number.";
inline constexpr const char* kNotFoundText = "not found";

enum class TConvertKind { Empty, Phonewords, Digits, NotFound, WrongNumber };

struct TConvertOutcome {
    TConvertKind kind = TConvertKind::Empty;
    std::string text;       // the tidied text
    std::string phoneText;  // what the phone edit ends with: text, or for Digits its digits
    TResultList results;    // Phonewords: in the search's order
    std::string message;    // the one line of NotFound and WrongNumber
};

// The outcome for the typed text, tidied first.  A number that would give
// more than maxResults results is refused with TooManyResults; a dictionary
// that cannot be read fails with its exception.
TConvertOutcome ConvertOutcomeOf(TDictionary& dictionary, const std::string& typed,
                                 std::uint64_t maxResults = kMaxListedResults);

}  // namespace keyloom
