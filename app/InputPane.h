#pragma once

// The white input pane: the phone edit, Convert, Suggest and the result box,
// with the operations the Convert and Suggest commands use on them.  Texts
// cross as UTF-8 bytes.

#include <string>
#include <vector>

#include "engine/ConvertCommand.h"
#include "engine/SuggestCommand.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace keyloom {

class TResultBox;

class TInputPane {
  public:
    // Builds the controls on the pane, in their Tab order, the edit focused.
    explicit TInputPane(QWidget* pane);

    std::string GetPhoneText() const;
    // The text the edit holds already is left alone, with its caret,
    // selection and undo history.
    void SetPhoneText(const std::string& text);
    void ClearResult();
    void AddResultLine(const std::string& line);
    void AddResultLines(const TResultList& lines);
    void AddSuggestions(const std::vector<TSuggestion>& suggestions);

    QLineEdit* EditPhone = nullptr;
    QPushButton* Button1 = nullptr;
    TResultBox* MemoResult = nullptr;
    QPushButton* ButtonSuggest = nullptr;
};

}  // namespace keyloom
