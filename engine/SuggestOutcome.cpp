#include "engine/SuggestOutcome.h"

#include <algorithm>
#include <iterator>

#include "engine/ConvertOutcome.h"
#include "engine/Keypad.h"
#include "engine/SuggestText.h"
#include "engine/WrittenNumber.h"

namespace keyloom {

bool SuggestReadsWithLibphonenumber(std::string_view typed) {
    return ReadsWithLibphonenumber(NormalizeInput(typed));
}

TSuggestOutcome SuggestOutcomeOf(TDictionary& dictionary, const std::string& typed,
                                 const TSuggestOptions& options) {
    TSuggestOutcome outcome;
    outcome.text = NormalizeInput(typed);
    if (outcome.text.empty()) {
        return outcome;
    }
    std::vector<TSuggestion> found;
    try {
        found = SuggestForText(dictionary, outcome.text, options);
    } catch (const WrongNumberError& refusal) {
        outcome.kind = TSuggestKind::WrongNumber;
        outcome.message = refusal.what();
        return outcome;
    } catch (const TooManyResults&) {
        throw;
    } catch (const Exception& refusal) {
        // Any other refusal, such as NumberTooLongError, may come before a
        // word is read; a dictionary that cannot be read is still what the
        // user must hear of first.
        dictionary.LoadWords();
        outcome.kind = TSuggestKind::Refused;
        outcome.message = refusal.what();
        return outcome;
    }
    std::copy_if(found.begin(), found.end(), std::back_inserter(outcome.suggestions),
                 [](const TSuggestion& s) { return s.memorable; });
    if (!outcome.suggestions.empty()) {
        outcome.kind = TSuggestKind::Suggestions;
    } else if (found.empty()) {
        outcome.kind = TSuggestKind::NotFound;
        outcome.message = kNotFoundText;
    } else {
        outcome.kind = TSuggestKind::NothingMemorable;
        outcome.message = kNothingMemorableText;
    }
    return outcome;
}

}  // namespace keyloom
