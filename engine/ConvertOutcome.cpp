#include "engine/ConvertOutcome.h"

#include "engine/Keypad.h"

namespace keyloom {

TConvertOutcome ConvertOutcomeOf(TDictionary& dictionary, const std::string& typed,
                                 std::uint64_t maxResults) {
    TConvertOutcome outcome;
    outcome.text = NormalizeInput(typed);
    outcome.phoneText = outcome.text;
    if (outcome.text.empty()) {
        return outcome;
    }
    switch (ClassifyNumber(outcome.text)) {
        case ncDigits:
            outcome.results = SearchWords(dictionary, outcome.text, maxResults);
            if (outcome.results.empty()) {
                outcome.kind = TConvertKind::NotFound;
                outcome.message = kNotFoundText;
            } else {
                outcome.kind = TConvertKind::Phonewords;
            }
            break;
        case ncLetters:
            outcome.kind = TConvertKind::Digits;
            outcome.phoneText = LettersToDigits(outcome.text);
            break;
        case ncInvalid:
            outcome.kind = TConvertKind::WrongNumber;
            outcome.message = kWrongNumberText;
            break;
    }
    return outcome;
}

}  // namespace keyloom
