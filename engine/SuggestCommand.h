#pragma once

// The Suggest command on a window: SuggestOutcomeOf's outcome shown, like
// Convert's, through the few operations the command needs of a view.

#include <string>
#include <vector>

#include "engine/ConvertCommand.h"
#include "engine/SuggestOutcome.h"

namespace keyloom {

class TSuggestView {
  public:
    virtual ~TSuggestView() = default;
    virtual std::string GetPhoneText() = 0;
    virtual void ClearResult() = 0;
    virtual void AddResultLine(const std::string& line) = 0;
    // One batch, best first: the view redraws once, after the last line.
    virtual void AddSuggestions(const std::vector<TSuggestion>& suggestions) = 0;
    virtual void ShowPanel(TSidePanel panel) = 0;
    virtual void PlaySuccessSound() = 0;
    virtual void PlayFailureSound() = 0;
};

// Fills the result box with the suggestions for the phone text, best first,
// or says why there are none: "not found" when no grouping gives a word,
// kNothingMemorableText when all would be filler (both with the hint page),
// "Wrong phone number." or the refusal.  The phone text stays as typed.  A
// dictionary that cannot be read fails with its exception, as for Convert.
void RunSuggest(TSuggestView& view, TDictionary& dictionary, const TSuggestOptions& options = {});

}  // namespace keyloom
