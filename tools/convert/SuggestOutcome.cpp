#include "SuggestOutcome.h"

#include "engine/Keypad.h"
#include "engine/SuggestCommand.h"

namespace keyloom {
namespace {

// The suggestion command's view on a terminal, as ConsoleView is Convert's:
// it keeps what the window would show.
class SuggestConsoleView : public TSuggestView {
  public:
    explicit SuggestConsoleView(const std::string& input) : input_(input) {}

    std::string GetPhoneText() override { return input_; }
    void ClearResult() override {
        lines_.clear();
        suggestions_.clear();
    }
    void AddResultLine(const std::string& line) override { lines_.push_back(line); }
    void AddSuggestions(const std::vector<TSuggestion>& suggestions) override {
        suggestions_.insert(suggestions_.end(), suggestions.begin(), suggestions.end());
    }
    void ShowPanel(TSidePanel panel) override { hint_ = panel == TSidePanel::PanelHint1; }
    void PlaySuccessSound() override {}
    void PlayFailureSound() override {}

    ConvertOutcome Outcome() {
        ConvertOutcome outcome{input_, NormalizeInput(input_), OutcomeKind::Empty, {}};
        if (!suggestions_.empty()) {
            outcome.kind = OutcomeKind::Phonewords;
            for (auto& s : suggestions_) {
                outcome.results.push_back(std::move(s.text));
                outcome.dialled.push_back(s.dialled);
            }
        } else if (hint_) {
            outcome.kind = OutcomeKind::NotFound;
        } else if (lines_.size() == 1 && lines_[0] == kWrongNumberText) {
            outcome.kind = OutcomeKind::Invalid;
        } else if (!lines_.empty()) {
            // Any other refusal (a number too long) fails the text, as the
            // tool reports every failure: on standard error.
            throw Exception(lines_[0]);
        }
        return outcome;
    }

  private:
    std::string input_;
    std::vector<std::string> lines_;
    std::vector<TSuggestion> suggestions_;
    bool hint_ = false;
};

}  // namespace

ConvertOutcome SuggestOutcome(TDictionary& dictionary, const std::string& input,
                              const SuggestOptions& options) {
    SuggestConsoleView view(input);
    RunSuggest(view, dictionary, options);
    return view.Outcome();
}

}  // namespace keyloom
