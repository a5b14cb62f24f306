#include "ConvertCommand.h"

#include "Keypad.h"

namespace keyloom {

void ReportWrongNumber(TConvertView& view) {
    view.PlayFailureSound();
    view.AddResultLine(kWrongNumberText);
}

void RunConvert(TConvertView& view, TDictionary& dictionary, std::uint64_t maxResults) {
    view.ShowPanel(TSidePanel::PanelGeneral);
    view.ClearResult();
    view.SetPhoneText(NormalizeInput(view.GetPhoneText()));
    const std::string text = view.GetPhoneText();
    if (text.empty()) {
        return;
    }
    switch (ClassifyNumber(text)) {
        case ncDigits: {
            const TResultList results = SearchWords(dictionary, text, maxResults);
            if (results.empty()) {
                view.PlayFailureSound();
                view.AddResultLine(kNotFoundText);
                view.ShowPanel(TSidePanel::PanelHint1);
            } else {
                view.PlaySuccessSound();
                view.AddResultLines(results);
            }
            break;
        }
        case ncLetters:
            view.ClearResult();
            view.SetPhoneText(LettersToDigits(text));
            view.PlaySuccessSound();
            break;
        case ncInvalid:
            ReportWrongNumber(view);
            break;
    }
}

}  // namespace keyloom
