#pragma once

// A view of the Convert and Suggest commands that records every call made
// to it, in order.

#include <string>
#include <vector>

#include "engine/ConvertCommand.h"
#include "engine/SuggestCommand.h"

namespace keyloom::testing {

using TCalls = std::vector<std::string>;

class TRecordingView : public TConvertView, public TSuggestView {
  public:
    explicit TRecordingView(std::string text) : phone(std::move(text)) {}

    std::string GetPhoneText() override { return phone; }
    void SetPhoneText(const std::string& text) override {
        calls.push_back("SetPhoneText " + text);
        phone = text;
    }
    void ClearResult() override { calls.push_back("ClearResult"); }
    void AddResultLine(const std::string& line) override { calls.push_back("Line " + line); }
    void AddResultLines(const TResultList& lines) override { AddLines(lines.ToStrings()); }
    void AddSuggestions(const std::vector<TSuggestion>& suggestions) override {
        std::vector<std::string> lines;
        lines.reserve(suggestions.size());
        for (const auto& s : suggestions) {
            lines.push_back(s.text);
        }
        AddLines(lines);
    }
    void ShowPanel(TSidePanel panel) override {
        calls.push_back(panel == TSidePanel::PanelHint1 ? "Panel Hint1" : "Panel General");
    }
    void PlaySuccessSound() override { calls.push_back("Success"); }
    void PlayFailureSound() override { calls.push_back("Failure"); }

    std::string phone;
    TCalls calls;

  private:
    // One call, one entry: a batch is "Lines" and its lines.
    void AddLines(const std::vector<std::string>& lines) {
        std::string all = "Lines";
        for (const auto& line : lines) {
            all += " " + line;
        }
        calls.push_back(all);
    }
};

}  // namespace keyloom::testing
