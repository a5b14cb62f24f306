#include "engine/SuggestCommand.h"

namespace keyloom {

void RunSuggest(TSuggestView& view, TDictionary& dictionary, const TSuggestOptions& options) {
    view.ShowPanel(TSidePanel::PanelGeneral);
    view.ClearResult();
    // A failure ends the command here, with nothing shown.
    const TSuggestOutcome outcome = SuggestOutcomeOf(dictionary, view.GetPhoneText(), options);
    switch (outcome.kind) {
        case TSuggestKind::Empty:
            break;
        case TSuggestKind::Suggestions:
            view.PlaySuccessSound();
            view.AddSuggestions(outcome.suggestions);
            break;
        case TSuggestKind::NotFound:
        case TSuggestKind::NothingMemorable:
            view.PlayFailureSound();
            view.AddResultLine(outcome.message);
            view.ShowPanel(TSidePanel::PanelHint1);
            break;
        case TSuggestKind::WrongNumber:
        case TSuggestKind::Refused:
            view.PlayFailureSound();
            view.AddResultLine(outcome.message);
            break;
    }
}

}  // namespace keyloom
