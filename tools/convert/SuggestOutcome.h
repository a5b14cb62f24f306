#pragma once

#include "ConsoleView.h"
#include "engine/Suggest.h"

namespace keyloom {

// The window's Suggest command on a console view, as an outcome: the same
// suggestions, refusals and "not found" as the window shows.
ConvertOutcome SuggestOutcome(TDictionary& dictionary, const std::string& input,
                              const SuggestOptions& options);

}  // namespace keyloom
