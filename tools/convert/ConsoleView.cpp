#include "ConsoleView.h"

namespace keyloom {

void ConsoleView::SetPhoneText(const std::string& text) {
    if (!tidiedSet_) {
        tidied_ = text;  // the command's first write is the tidied text
        tidiedSet_ = true;
    }
    phone_ = text;
}

void ConsoleView::AddResultLines(const TResultList& lines) {
    lines_.reserve(lines_.size() + lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines_.emplace_back(lines[i]);
    }
}

ConvertOutcome ConsoleView::Outcome() const {
    ConvertOutcome outcome{input_, tidied_, OutcomeKind::Empty, {}, {}};
    switch (cue_) {
        case Cue::None:
            break;
        case Cue::Success:
            outcome.kind = lines_.empty() ? OutcomeKind::Digits : OutcomeKind::Phonewords;
            outcome.results = lines_.empty() ? std::vector<std::string>{phone_} : lines_;
            break;
        case Cue::Failure:
            outcome.kind = hint_ ? OutcomeKind::NotFound : OutcomeKind::Invalid;
            break;
    }
    return outcome;
}

}  // namespace keyloom
