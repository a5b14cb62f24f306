#include "app/InputPane.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "app/FormDesign.h"
#include "app/ResultBox.h"
#include "platform/Button.h"

namespace keyloom {

TInputPane::TInputPane(QWidget* pane) {
    QLabel* label1 =
        NewLabel(pane, "Label1", {8, 16}, QStringLiteral("Type in your phone number:"));

    EditPhone = new QLineEdit(pane);
    EditPhone->setObjectName(QStringLiteral("EditPhone"));
    EditPhone->setGeometry(8, 32, 217, 21);
    EditPhone->setMaxLength(std::numeric_limits<int>::max());

    Button1 = new TButton(QStringLiteral("Convert"), pane);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 64, 89, 25);
    // Drawn as the default button; the window gives Enter to it.
    Button1->setDefault(true);

    QLabel* label2 = NewLabel(pane, "Label2", {8, 104}, QStringLiteral("Result:"));

    // Both scroll bars, editable; Tab moves on, Enter is a line break.
    MemoResult = new TResultBox(pane);
    MemoResult->setObjectName(QStringLiteral("MemoResult"));
    MemoResult->setGeometry(8, 128, 217, 209);

    // In the empty space right of Convert, its size, after the design's
    // controls in the Tab order.
    ButtonSuggest = new TButton(QStringLiteral("Suggest"), pane);
    ButtonSuggest->setObjectName(QStringLiteral("ButtonSuggest"));
    ButtonSuggest->setGeometry(136, 64, 89, 25);

    // Names for screen readers; the labels are the boxes' buddies, without
    // access keys, so no shortcut is added.
    label1->setBuddy(EditPhone);
    label2->setBuddy(MemoResult);
    EditPhone->setAccessibleName(QStringLiteral("Phone number"));
    EditPhone->setAccessibleDescription(
        QStringLiteral("A phone number in digits and dashes, or a phoneword in letters"));
    MemoResult->setAccessibleName(QStringLiteral("Result"));
    MemoResult->setAccessibleDescription(
        QStringLiteral("The phonewords of the number, one a line, most letters first"));
    Button1->setAccessibleName(QStringLiteral("Convert"));
    Button1->setAccessibleDescription(
        QStringLiteral("Lists the phonewords of the number, or turns letters into digits"));
    ButtonSuggest->setAccessibleName(QStringLiteral("Suggest"));
    ButtonSuggest->setAccessibleDescription(
        QStringLiteral("Lists the best phonewords over every grouping of the number"));

    QWidget::setTabOrder(EditPhone, Button1);
    QWidget::setTabOrder(Button1, MemoResult);
    QWidget::setTabOrder(MemoResult, ButtonSuggest);
    EditPhone->setFocus();
}

std::string TInputPane::GetPhoneText() const {
    return EditPhone->text().toStdString();
}

void TInputPane::SetPhoneText(const std::string& text) {
    // setText() would reset the caret, the selection and the undo history.
    if (GetPhoneText() != text) {
        EditPhone->setText(QString::fromStdString(text));
    }
}

void TInputPane::ClearResult() {
    MemoResult->clear();
}

void TInputPane::AddResultLine(const std::string& line) {
    MemoResult->appendPlainText(QString::fromStdString(line));
}

// Each result straight from the list into its line: no joined copy.  The
// box keeps its view, so after a Convert it shows the first, best results.
void TInputPane::AddResultLines(const TResultList& lines) {
    const std::size_t width = lines.Width();
    std::vector<QString> texts;
    texts.reserve(lines.size());
    std::string line(width, ' ');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines.CopyTo(i, line.data());
        texts.push_back(QString::fromUtf8(line.data(), qsizetype(width)));
    }
    MemoResult->AppendLines(std::move(texts));
}

// The letters that run past the dialled digits are drawn grey; the text is
// whole, so copying gives the whole word.
void TInputPane::AddSuggestions(const std::vector<TSuggestion>& suggestions) {
    if (suggestions.empty()) {
        return;
    }
    std::vector<QString> texts;
    std::vector<std::uint16_t> grey;
    for (const auto& suggestion : suggestions) {
        texts.push_back(QString::fromStdString(suggestion.text));
        const std::size_t undialled =
            suggestion.letters > suggestion.dialled ? suggestion.letters - suggestion.dialled : 0;
        grey.push_back(std::uint16_t(std::min<std::size_t>(undialled, suggestion.text.size())));
    }
    MemoResult->AppendLines(std::move(texts), std::move(grey));
}

}  // namespace keyloom
