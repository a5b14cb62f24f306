#pragma once

// The Convert command's view on a terminal: lines go straight to the
// output; cues and side pages have nothing to show there.

#include <ostream>
#include <string>

#include "engine/ConvertCommand.h"

namespace keyloom {

class ConsoleView : public TConvertView {
  public:
    ConsoleView(std::string text, std::ostream& out) : phoneText_(std::move(text)), out_(out) {}

    std::string GetPhoneText() override { return phoneText_; }
    void SetPhoneText(const std::string& text) override { phoneText_ = text; }
    void ClearResult() override {}
    void AddResultLine(const std::string& line) override;
    void AddResultLines(const TResultList& lines) override;
    void ShowPanel(TSidePanel) override {}
    void PlaySuccessSound() override { succeeded_ = true; }
    void PlayFailureSound() override { succeeded_ = false; }

    // After the command: a text of letters shows its digits in the edit,
    // which on a terminal is the one line to print.
    void Finish();
    bool Succeeded() const { return succeeded_; }

  private:
    std::string phoneText_;
    std::ostream& out_;
    bool succeeded_ = false;
    bool wroteLines_ = false;
};

}  // namespace keyloom
