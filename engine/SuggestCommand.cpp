#include "SuggestCommand.h"

#include "Keypad.h"

namespace keyloom {
namespace {

// A text that is no number at all, refused before the engine sees it.
class TNotANumber : public Exception {
  public:
    TNotANumber() : Exception(kWrongNumberText) {}
};

// The tidied text as the engine takes it: digits and dashes, each letter
// the digit of its key.
std::string DigitsOf(const std::string& text) {
    if (ClassifyNumber(text) == ncInvalid) {
        throw TNotANumber();
    }
    return LettersToDigits(text);
}

// The one call into the suggestion engine.
std::vector<std::string> Suggestions(TDictionary& dictionary, const std::string& text,
                                     const SuggestOptions& options) {
    return SuggestPhonewords(dictionary, DigitsOf(text), options);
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
    std::vector<std::string> lines;
    try {
        lines = Suggestions(dictionary, text, options);
    } catch (const TNotANumber& refusal) {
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
        view.AddResultLines(lines);
    }
}

}  // namespace keyloom
