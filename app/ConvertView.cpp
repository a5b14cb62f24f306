// The Convert and Suggest commands' view on the window's controls.  Texts
// cross as UTF-8 bytes.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "MainForm.h"

namespace keyloom {
namespace {

// No repaint of the box until the batch is in.
class TUpdatesPaused {
  public:
    explicit TUpdatesPaused(QWidget* widget) : widget_(widget) {
        widget_->setUpdatesEnabled(false);
    }
    ~TUpdatesPaused() { widget_->setUpdatesEnabled(true); }
    TUpdatesPaused(const TUpdatesPaused&) = delete;
    TUpdatesPaused& operator=(const TUpdatesPaused&) = delete;

  private:
    QWidget* widget_;
};

}  // namespace

std::string TForm1::GetPhoneText() {
    return EditPhone->text().toStdString();
}

void TForm1::SetPhoneText(const std::string& text) {
    // setText() would reset the caret, the selection and the undo history.
    if (GetPhoneText() != text) {
        EditPhone->setText(QString::fromStdString(text));
    }
}

void TForm1::ClearResult() {
    MemoResult->clear();
}

void TForm1::AddResultLine(const std::string& line) {
    MemoResult->appendPlainText(QString::fromStdString(line));
}

void TForm1::AddResultLines(const TResultList& lines) {
    if (!lines.empty()) {
        AppendResultText(QString::fromStdString(lines.Joined()));
    }
}

void TForm1::AddSuggestions(const std::vector<TSuggestion>& suggestions) {
    if (suggestions.empty()) {
        return;
    }
    std::string joined;
    for (const auto& suggestion : suggestions) {
        joined += suggestion.text;
        joined += '\n';
    }
    joined.pop_back();
    AppendResultText(QString::fromStdString(joined));
}

// One insertion of the joined text: the document splits it into lines in
// one pass, and the box lays out only what it shows.
void TForm1::AppendResultText(const QString& text) {
    QScrollBar* scroll = MemoResult->verticalScrollBar();
    const int top = scroll->value();
    {
        const TUpdatesPaused paused(MemoResult);
        MemoResult->appendPlainText(text);
        // Keep the view where it was: after a Convert that is the first,
        // best results, not the end of the list.
        scroll->setValue(top);
    }
}

void TForm1::ShowPanel(TSidePanel panel) {
    ShowPanel(PanelOf(panel));
}

QWidget* TForm1::PanelOf(TSidePanel panel) const {
    switch (panel) {
        case TSidePanel::PanelAbout:
            return PanelAbout;
        case TSidePanel::PanelHint1:
            return PanelHint1;
        case TSidePanel::PanelGeneral:
            break;
    }
    return PanelGeneral;
}

}  // namespace keyloom
