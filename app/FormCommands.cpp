// The window's commands: the side pages, help, the web pages, Copy, Exit,
// Convert and Suggest.

#include <QFile>
#include <QLineEdit>
#include <optional>

#include "BusyCursor.h"
#include "MainForm.h"
#include "ResultBound.h"
#include "ResultBox.h"
#include "SaveDialog.h"
#include "TopicDialog.h"
#include "WebPages.h"
#include "dictionary/Dictionary.h"
#include "engine/Keypad.h"
#include "platform/Shell.h"
#include "platform/help/HtmlHelp.h"
#include "tools/dict/OutputFile.h"

namespace keyloom {

void TForm1::ShowPanel(QWidget* panel) {
    if (panel == CurrentPanel) {
        return;
    }
    // The new page shows before the old one hides, so the pane is never empty.
    panel->setVisible(true);
    CurrentPanel->setVisible(false);
    CurrentPanel = panel;
}

void TForm1::ShowGeneral() {
    ShowPanel(PanelGeneral);
}

void TForm1::ShowAbout() {
    ShowPanel(PanelAbout);
}

void TForm1::ShowHelp() {
    DisplayHelpContents(QString::fromStdString(programDir_ + HelpFile));
}

void TForm1::OpenProductPage() {
    OpenUrl(ProductPageUrl());
}

void TForm1::OpenSupportPage() {
    OpenUrl(SupportPageUrl());
}

void TForm1::OpenMakerPage() {
    OpenUrl(MakerPageUrl());
}

void TForm1::Copy1Click() {
    // Always the phone number, wherever the focus is.  An empty edit copies
    // nothing and the clipboard keeps what it held.
    EditPhone->selectAll();
    EditPhone->copy();
    EditPhone->setCursorPosition(0);
}

void TForm1::ItemExitExecute() {
    close();
}

void TForm1::Button1Click() {
    const TBusyCursor busy;
    // As many results as memory holds; the width of the typed text bounds
    // the width of every result.
    const std::size_t width = NormalizeInput(GetPhoneText()).size();
    RunConvert(*this, *Dictionary, ResultBoxMaxResults(width));
}

void TForm1::SuggestExecute() {
    RunSuggestWith({});
}

void TForm1::SuggestTopicExecute() {
    const std::optional<QString> answer = AskTopics(this, topics_);
    if (!answer) {
        return;
    }
    topics_ = *answer;
    SuggestOptions options;
    for (const QString& word : TopicWords(topics_)) {
        options.topics.push_back(word.toStdString());
    }
    RunSuggestWith(options);
}

void TForm1::SaveResultsExecute() {
    const std::optional<QString> path = AskSavePath(this);
    if (!path) {
        return;
    }
    // The box's lines, each ended by a line break, in UTF-8; written beside
    // the file and renamed over it, so a failed save leaves it as it was.
    QByteArray bytes = MemoResult->toPlainText().toUtf8();
    if (!bytes.isEmpty()) {
        bytes += '\n';
    }
    try {
        wordlist::ReplaceFile(QFile::encodeName(*path).toStdString(),
                              std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const FileError& e) {
        // Which disk is full or which folder denied matters to the user.
        throw Exception(std::string(e.what()) + " " + e.Reason());
    }
}

void TForm1::RunSuggestWith(const SuggestOptions& options) {
    const TBusyCursor busy;
    lastSuggestOptions_ = options;
    RunSuggest(*this, *Dictionary, options);
}

}  // namespace keyloom
