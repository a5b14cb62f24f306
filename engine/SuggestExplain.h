#pragma once

// Why a suggestion ranks where it does: its cost in parts (TCostPart,
// SuggestionCost.h) that add up to the cost it is ranked by (--explain,
// "why" in the JSON).

#include <string>
#include <string_view>
#include <vector>

#include "engine/Suggest.h"

namespace keyloom {

// The parts of one suggestion of SuggestPhonewords for the same number and
// options: its groups, then each pair of neighbours.
std::vector<TCostPart> ExplainSuggestion(TDictionary& dictionary, const TSuggestion& suggestion,
                                         const TSuggestOptions& options);

std::string_view KindName(TCostPart::Kind kind);

// One line: "GO word 378 (Zipf 6.6), FEDEX word 610 (Zipf 4.0, listed),
// GO FEDEX phrase -200 (call + name) = 788".
std::string ExplanationLine(const std::vector<TCostPart>& parts);

}  // namespace keyloom
