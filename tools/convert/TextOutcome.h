#pragma once

// The Convert command's view on a terminal: it keeps what the window would
// show, so the outcome can be printed as lines or as JSON.

#include <string>
#include <vector>

#include "engine/ConvertCommand.h"
#include "engine/SuggestionCost.h"

namespace keyloom {

// NothingMemorable: suggestions, but the best is filler ("none" in JSON).
enum class OutcomeKind { Empty, Phonewords, Digits, Invalid, NotFound, NothingMemorable, Failed };

struct ConvertOutcome {
    ConvertOutcome() = default;
    ConvertOutcome(std::string input, std::string text, OutcomeKind kind,
                   std::vector<std::string> results = {})
        : input(std::move(input)), text(std::move(text)), kind(kind), results(std::move(results)) {}

    std::string input;
    std::string text;  // the tidied text
    OutcomeKind kind = OutcomeKind::Empty;
    std::vector<std::string> results;    // suggestions, or the one text in digits
    TResultList phonewords;              // the search's results, in its order
    std::string error;                   // for standard error: why it failed, or why nothing shows
    std::vector<std::size_t> dialled{};  // suggestions: letters of each that are dialled
    std::vector<std::vector<TCostPart>> why{};  // suggestions, with --explain: their cost parts
};

class ConsoleView : public TConvertView {
  public:
    explicit ConsoleView(std::string input) : input_(input), phone_(std::move(input)) {}

    std::string GetPhoneText() override { return phone_; }
    void SetPhoneText(const std::string& text) override;
    void ClearResult() override { results_ = {}; }
    // The lines the command writes alone, "not found" and "Wrong phone
    // number.", follow from the outcome's kind.
    void AddResultLine(const std::string&) override {}
    void AddResultLines(const TResultList& lines) override { results_ = lines; }
    void ShowPanel(TSidePanel panel) override { hint_ = panel == TSidePanel::PanelHint1; }
    void PlaySuccessSound() override { cue_ = Cue::Success; }
    void PlayFailureSound() override { cue_ = Cue::Failure; }

    // What the command left, once it has run; the view is spent then.
    ConvertOutcome TakeOutcome();

  private:
    enum class Cue { None, Success, Failure };
    std::string input_;
    std::string phone_;
    std::string tidied_;
    bool tidiedSet_ = false;
    TResultList results_;
    bool hint_ = false;
    Cue cue_ = Cue::None;
};

}  // namespace keyloom
