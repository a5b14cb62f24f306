#pragma once

// A Keyloom window over a scratch program folder, with the message box, the
// sound cues and the addresses given to xdg-open recorded instead of shown,
// played and opened.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/ResultBox.h"
#include "base/DictionaryFormat.h"
#include "platform/MessageBox.h"
#include "platform/sound/Sound.h"
#include "support/TempDir.h"
#include "support/XdgOpenStub.h"

namespace keyloom::testing {

// A, AB, D, BA, E, CAB, BE, AD in this record order.
inline std::string ExampleDictionary() {
    return format::EncodeDictionary({"A", "AB", "D", "BA", "E", "CAB", "BE", "AD"});
}

struct TBox {
    QString caption;
    QString text;
    bool windowVisible;  // whether any window was on screen when it came
};

inline bool AnyWindowVisible() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

class TWindowFixture {
  public:
    // dictionary: the bytes of dict.dat, or none for a folder without it;
    // clock: the time of day the status clock shows.
    explicit TWindowFixture(std::optional<std::string> dictionary = ExampleDictionary(),
                            std::unique_ptr<TRandomSource> random = MakeRandomSource(),
                            TClock clock = LocalTime) {
        TMessageBoxSeam::SetHandler([this](const QString& caption, const QString& text) {
            boxes.push_back({caption, text, AnyWindowVisible()});
            log << QStringLiteral("box");
        });
        SetSoundObserver([this](int id) {
            cues.push_back(id);
            log << QStringLiteral("cue %1").arg(id);
        });
        if (dictionary) {
            dir.Write("dict.dat", *dictionary);
        }
        form = std::make_unique<TForm1>(ProgramFolder(), std::move(random), std::move(clock));
    }
    ~TWindowFixture() {
        form.reset();
        SetSoundObserver({});
        TMessageBoxSeam::Reset();
    }
    TWindowFixture(const TWindowFixture&) = delete;
    TWindowFixture& operator=(const TWindowFixture&) = delete;

    std::string ProgramFolder() const { return dir.Path().string() + "/"; }

    // Shows the window and waits until it can take keys and has built the
    // side pages not shown at first, as it does once it has painted.
    bool Show() {
        form->show();
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowActive(form.get()) &&
               QTest::qWaitFor([this] { return form->HiddenPagesBuilt(); });
    }

    // Forgets the cues and boxes of the start-up.
    void ClearRecords() {
        cues.clear();
        boxes.clear();
        log.clear();
    }

    void Type(const QString& text) {
        form->EditPhone->clear();
        QTest::keyClicks(form->EditPhone, text);
    }

    QStringList ResultLines() const {
        const QString text = form->MemoResult->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    // The name of the one visible side page, or a list when not exactly one.
    QString VisiblePage() const {
        QStringList shown;
        for (QWidget* page : {form->PanelGeneral, form->PanelAbout, form->PanelHint1}) {
            if (page->isVisibleTo(form.get())) {
                shown << page->objectName();
            }
        }
        return shown.join(QLatin1Char(','));
    }

    // First, so it stands in on PATH for as long as the window lives.
    TXdgOpenStub opener;
    TTempDir dir;
    std::vector<int> cues;
    std::vector<TBox> boxes;
    QStringList log;
    std::unique_ptr<TForm1> form;
};

}  // namespace keyloom::testing
