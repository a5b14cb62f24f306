#include "SuggestCommand.h"

#include "Keypad.h"
#include "SuggestText.h"
#include "WrittenNumber.h"

namespace keyloom {
namespace {

// The one call into the suggestion engine, with the text as typed.
std::vector<TSuggestion> Suggestions(TDictionary& dictionary, const std::string& text,
                                     const SuggestOptions& options) {
    return SuggestForText(dictionary, text, options);
}

void Refuse(TSuggestView& view, const Exception& refusal) {
    view.PlayFailureSound();
    view.AddResultLine(refusal.what());
}

}  // namespace

void RunSuggest(TSuggestView& view, TDictionary& dictionary, const SuggestOptions& options) {
    view.ShowPanel(TSidePanel::PanelGeneral);
    view.ClearResult();
    const std::string text = NormalizeInput(view.GetPhoneText());
    if (text.empty()) {
        return;
    }
    std::vector<TSuggestion> lines;
    try {
        lines = Suggestions(dictionary, text, options);
    } catch (const WrongNumberError& refusal) {
        Refuse(view, refusal);
        return;
    } catch (const Exception& refusal) {
        // The engine refuses a number with the same exception type that an
        // unreadable dictionary raises.  Reading the words tells them apart:
        // a dictionary that cannot be read fails here with its own message.
        if (!dictionary.IsLoaded()) {
            dictionary.WordsOf("2");
        }
        Refuse(view, refusal);
        return;
    }
    if (lines.empty()) {
        view.PlayFailureSound();
        view.AddResultLine(kNotFoundText);
        view.ShowPanel(TSidePanel::PanelHint1);
    } else {
        view.PlaySuccessSound();
        view.AddSuggestions(lines);
    }
}

}  // namespace keyloom
