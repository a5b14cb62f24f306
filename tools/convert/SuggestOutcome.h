#pragma once

#include "ConsoleView.h"
#include "engine/Suggest.h"

namespace keyloom {

// The suggestions for a typed text, as an outcome: its letters count as
// their digits; a text that is no number is refused as Convert refuses it.
ConvertOutcome SuggestOutcome(TDictionary& dictionary, const std::string& input,
                              const SuggestOptions& options);

}  // namespace keyloom
