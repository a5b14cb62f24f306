#include "SuggestOutcome.h"

#include "engine/Keypad.h"

namespace keyloom {

ConvertOutcome SuggestOutcome(TDictionary& dictionary, const std::string& input,
                              const SuggestOptions& options) {
    ConvertOutcome outcome{input, NormalizeInput(input), OutcomeKind::Empty, {}};
    if (outcome.text.empty()) {
        return outcome;
    }
    if (ClassifyNumber(outcome.text) == ncInvalid) {
        outcome.kind = OutcomeKind::Invalid;
        return outcome;
    }
    outcome.results = SuggestPhonewords(dictionary, LettersToDigits(outcome.text), options);
    outcome.kind = outcome.results.empty() ? OutcomeKind::NotFound : OutcomeKind::Phonewords;
    return outcome;
}

}  // namespace keyloom
