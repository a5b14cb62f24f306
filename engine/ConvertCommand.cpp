#include "engine/ConvertCommand.h"

#include "engine/Keypad.h"

namespace keyloom {

void ReportWrongNumber(TConvertView& view) {
    view.PlayFailureSound();
    view.AddResultLine(kWrongNumberText);
}

void RunConvert(TConvertView& view, TDictionary& dictionary, std::uint64_t maxResults) {
    view.ShowPanel(TSidePanel::PanelGeneral);
    view.ClearResult();
    view.SetPhoneText(NormalizeInput(view.GetPhoneText()));
    // A failing search ends the command here, with nothing shown.
    const TConvertOutcome outcome = ConvertOutcomeOf(dictionary, view.GetPhoneText(), maxResults);
    switch (outcome.kind) {
        case TConvertKind::Empty:
            break;
        case TConvertKind::Phonewords:
            view.PlaySuccessSound();
            view.AddResultLines(outcome.results);
            break;
        case TConvertKind::NotFound:
            view.PlayFailureSound();
            view.AddResultLine(outcome.message);
            view.ShowPanel(TSidePanel::PanelHint1);
            break;
        case TConvertKind::Digits:
            view.ClearResult();
            view.SetPhoneText(outcome.phoneText);
            view.PlaySuccessSound();
            break;
        case TConvertKind::WrongNumber:
            ReportWrongNumber(view);
            break;
    }
}

}  // namespace keyloom
