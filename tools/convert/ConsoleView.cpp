#include "ConsoleView.h"

namespace keyloom {

void ConsoleView::SetPhoneText(const std::string& text) {
    if (!tidiedSet_) {
        tidied_ = text;  // the command's first write is the tidied text
        tidiedSet_ = true;
    }
    phone_ = text;
}

ConvertOutcome ConsoleView::TakeOutcome() {
    ConvertOutcome outcome{std::move(input_), std::move(tidied_), OutcomeKind::Empty, {}};
    switch (cue_) {
        case Cue::None:
            break;
        case Cue::Success:
            if (results_.empty()) {
                outcome.kind = OutcomeKind::Digits;
                outcome.results = {std::move(phone_)};
            } else {
                outcome.kind = OutcomeKind::Phonewords;
                outcome.phonewords = std::move(results_);
            }
            break;
        case Cue::Failure:
            outcome.kind = hint_ ? OutcomeKind::NotFound : OutcomeKind::Invalid;
            break;
    }
    return outcome;
}

}  // namespace keyloom
