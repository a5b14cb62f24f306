#include "SuggestOutcome.h"

#include "engine/Keypad.h"
#include "engine/SuggestText.h"
#include "engine/WrittenNumber.h"

namespace keyloom {

ConvertOutcome SuggestOutcome(TDictionary& dictionary, const std::string& input,
                              const SuggestOptions& options) {
    ConvertOutcome outcome{input, NormalizeInput(input), OutcomeKind::Empty, {}};
    if (outcome.text.empty()) {
        return outcome;
    }
    std::vector<TSuggestion> suggestions;
    try {
        suggestions = SuggestForText(dictionary, outcome.text, options);
    } catch (const WrongNumberError&) {
        outcome.kind = OutcomeKind::Invalid;
        return outcome;
    }
    for (auto& s : suggestions) {
        outcome.results.push_back(std::move(s.text));
        outcome.dialled.push_back(s.dialled);
    }
    outcome.kind = outcome.results.empty() ? OutcomeKind::NotFound : OutcomeKind::Phonewords;
    return outcome;
}

}  // namespace keyloom
