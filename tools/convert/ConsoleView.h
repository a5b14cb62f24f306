#pragma once

// The Convert command's view on a terminal: it keeps what the window would
// show, so the outcome can be printed as lines or as JSON.

#include <string>
#include <vector>

#include "engine/ConvertCommand.h"

namespace keyloom {

enum class OutcomeKind { Empty, Phonewords, Digits, Invalid, NotFound };

struct ConvertOutcome {
    std::string input;
    std::string text;  // the tidied text
    OutcomeKind kind = OutcomeKind::Empty;
    std::vector<std::string> results;  // phonewords, or the one text in digits
    std::vector<std::size_t> dialled;  // suggestions: letters of each that are dialled
};

class ConsoleView : public TConvertView {
  public:
    explicit ConsoleView(std::string input) : input_(input), phone_(std::move(input)) {}

    std::string GetPhoneText() override { return phone_; }
    void SetPhoneText(const std::string& text) override;
    void ClearResult() override { lines_.clear(); }
    void AddResultLine(const std::string& line) override { lines_.push_back(line); }
    void AddResultLines(const TResultList& lines) override;
    void ShowPanel(TSidePanel panel) override { hint_ = panel == TSidePanel::PanelHint1; }
    void PlaySuccessSound() override { cue_ = Cue::Success; }
    void PlayFailureSound() override { cue_ = Cue::Failure; }

    ConvertOutcome Outcome() const;

  private:
    enum class Cue { None, Success, Failure };
    std::string input_;
    std::string phone_;
    std::string tidied_;
    bool tidiedSet_ = false;
    std::vector<std::string> lines_;
    bool hint_ = false;
    Cue cue_ = Cue::None;
};

}  // namespace keyloom
