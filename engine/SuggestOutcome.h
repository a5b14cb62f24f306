#pragma once

// What the Suggest command gives for a text, as plain data: the window and
// the console tool each show it their own way.

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/Dictionary.h"
#include "engine/Suggest.h"

namespace keyloom {

// What the result box says when the best suggestion would be filler.
inline constexpr const char* kNothingMemorableText = "no memorable phoneword";

enum class TSuggestKind { Empty, Suggestions, NotFound, NothingMemorable, WrongNumber, Refused };

struct TSuggestOutcome {
    TSuggestKind kind = TSuggestKind::Empty;
    std::string text;                      // the tidied text
    std::vector<TSuggestion> suggestions;  // Suggestions: the memorable ones, best first
    // The one line of every other kind but Empty: "not found",
    // kNothingMemorableText, "Wrong phone number." or why it was refused.
    std::string message;
};

// The outcome for the typed text: its suggestions with filler left out
// (most digits left as digits, or only words of one or two letters), or
// why there are none.  TooManyResults passes on (the caller knows how much
// memory may be spent), and so does the exception of a dictionary that
// cannot be read, also for a number refused for its length.
TSuggestOutcome SuggestOutcomeOf(TDictionary& dictionary, const std::string& typed,
                                 const TSuggestOptions& options = {});

// Whether SuggestOutcomeOf asks libphonenumber about the typed text.
bool SuggestReadsWithLibphonenumber(std::string_view typed);

}  // namespace keyloom
