#pragma once

// Suggestions for a text as the user typed it: digits with or without
// dashes, letters, or a number as people write it.

#include <string_view>
#include <vector>

#include "engine/Suggest.h"

namespace keyloom {

// Text is tidied (trimmed, upper case) and not empty.  The groups that a
// written number keeps in digits lead every suggestion; each is marked
// memorable or not by the digits that were spelled.  Throws "Wrong
// phone number." for a text that is no number, and refuses one with too
// many digits before reading it.
std::vector<TSuggestion> SuggestForText(TDictionary& dictionary, std::string_view text,
                                        const TSuggestOptions& options);

}  // namespace keyloom
