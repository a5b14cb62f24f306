// Suggest through the real window: the menu command by its access keys,
// the result box, the side page and the cue; the edit stays as typed.

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "WindowFixture.h"
#include "app/TopicDialog.h"
#include "support/QtTestMain.h"

using keyloom::testing::TWindowFixture;

namespace {

std::string FlowersDictionary() {
    return keyloom::format::EncodeDictionary(
        {"AB", "CAB", "BAD", "ACE", "FLOW", "FLOWERS", "ELM", "TOO", "YEPS"});
}

// Main > Suggest as a user gets there from the keyboard: Alt+M, then S.
void ChooseSuggest(TWindowFixture& window) {
    QTest::keyClick(window.form.get(), Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

}  // namespace

class SuggestTest : public QObject {
    Q_OBJECT

  private slots:
    void suggest_data() {
        QTest::addColumn<QString>("before");  // converted first, when not empty
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("firstLines");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("cues");

        QTest::newRow("a toll-free number") << ""
                                            << "18003569377" << QStringList{"1-800-FLOWERS"} << 4
                                            << "PanelGeneral" << QList<int>{102};
        QTest::newRow("as people write it") << ""
                                            << "+1 (800) 356-9377" << QStringList{"1-800-FLOWERS"}
                                            << 4 << "PanelGeneral" << QList<int>{102};
        QTest::newRow("with the dashes everybody types")
            << ""
            << "1-800-356-9377" << QStringList{"1-800-FLOWERS"} << 4 << "PanelGeneral"
            << QList<int>{102};
        QTest::newRow("as written, with letters")
            << ""
            << " 1-800-flowers " << QStringList{"1-800-FLOWERS"} << 4 << "PanelGeneral"
            << QList<int>{102};
        QTest::newRow("after the hint page") << "0"
                                             << "2223" << QStringList{"2-ACE", "2-BAD", "CAB-3"}
                                             << 3 << "PanelGeneral" << QList<int>{102};
        QTest::newRow("nothing found")
            << ""
            << "10-10" << QStringList{"not found"} << 1 << "PanelHint1" << QList<int>{103};
        QTest::newRow("not a number") << ""
                                      << "555 12!" << QStringList{"Wrong phone number."} << 1
                                      << "PanelGeneral" << QList<int>{103};
        QTest::newRow("too long") << "" << QString(41, QLatin1Char('2'))
                                  << QStringList{"Suggestions take numbers of up to 40 digits."}
                                  << 1 << "PanelGeneral" << QList<int>{103};
        QTest::newRow("blanks only")
            << "0"
            << "   " << QStringList() << 0 << "PanelGeneral" << QList<int>{};
    }

    void suggest() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QStringList, firstLines);
        QFETCH(int, lineCount);
        QFETCH(QString, page);
        QFETCH(QList<int>, cues);

        TWindowFixture window(FlowersDictionary());
        QVERIFY(window.Show());
        if (!before.isEmpty()) {
            window.Type(before);
            QTest::keyClick(window.form->EditPhone, Qt::Key_Return);
        }
        window.ClearRecords();
        window.Type(typed);
        ChooseSuggest(window);

        const QStringList lines = window.ResultLines();
        QCOMPARE(lines.size(), lineCount);
        QCOMPARE(lines.mid(0, firstLines.size()), firstLines);
        QCOMPARE(window.form->EditPhone->text(), typed);
        QCOMPARE(window.VisiblePage(), page);
        QCOMPARE(QList<int>(window.cues.begin(), window.cues.end()), cues);
        QVERIFY(window.boxes.empty());
    }

    // Enter and the button still convert the groups as typed.
    void enterAndTheButtonStillConvert() {
        TWindowFixture window(FlowersDictionary());
        QVERIFY(window.Show());
        window.Type("1-800-3569377");
        ChooseSuggest(window);
        QVERIFY(window.ResultLines().size() > 1);

        QTest::keyClick(window.form->EditPhone, Qt::Key_Return);
        QCOMPARE(window.ResultLines(), QStringList{"1-800-FLOWERS"});
        window.form->MemoResult->clear();
        QTest::mouseClick(window.form->Button1, Qt::LeftButton);
        QCOMPARE(window.ResultLines(), QStringList{"1-800-FLOWERS"});
    }

    // The button beside Convert runs the same command as the menu item.
    void suggestButtonRunsSuggest() {
        TWindowFixture window(FlowersDictionary());
        QVERIFY(window.Show());
        window.Type("18003569377");
        ChooseSuggest(window);
        const QStringList fromMenu = window.ResultLines();
        window.form->MemoResult->clear();
        window.ClearRecords();

        QTest::mouseClick(window.form->ButtonSuggest, Qt::LeftButton);

        QCOMPARE(window.ResultLines(), fromMenu);
        QCOMPARE(window.cues, std::vector<int>{102});
        QCOMPARE(window.form->EditPhone->text(), QStringLiteral("18003569377"));
    }

    // Letters past the dialled digits are drawn grey but stay in the text;
    // a line the user edits loses its grey; Convert's results are never grey.
    void undialledLettersAreGrey() {
        TWindowFixture window(FlowersDictionary());
        QVERIFY(window.Show());
        window.form->ClearResult();
        const auto suggestion = [](std::string text, std::size_t letters, std::size_t dialled) {
            keyloom::TSuggestion s;
            s.text = std::move(text);
            s.letters = letters;
            s.dialled = dialled;
            return s;
        };
        window.form->AddSuggestions({suggestion("1-800-FLOWERS", 7, 6), suggestion("2-ACE", 3, 3),
                                     suggestion("1-800-FLOWERS-2", 7, 4),
                                     suggestion("1-800-3569377", 0, 0)});
        keyloom::TResultBox& box = *window.form->MemoResult;
        QCOMPARE(window.ResultLines(),
                 (QStringList{"1-800-FLOWERS", "2-ACE", "1-800-FLOWERS-2", "1-800-3569377"}));
        QCOMPARE((QList<int>{box.GreyTail(0), box.GreyTail(1), box.GreyTail(2), box.GreyTail(3)}),
                 (QList<int>{1, 0, 3, 0}));

        // Typed into, the line is the user's own.
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClicks(&box, "!");
        QCOMPARE(box.Line(0), QStringLiteral("1-800-FLOWERS!"));
        QCOMPARE(box.GreyTail(0), 0);

        // Drawn grey: the last letter's pixels are the grey, the first's not.
        const QImage image = box.viewport()->grab().toImage();
        const auto hasGrey = [&](int fromX, int toX) {
            for (int y = 0; y < 40; ++y) {
                for (int x = fromX; x < toX; ++x) {
                    if (QColor(image.pixel(x, y)) == box.GreyColor()) {
                        return true;
                    }
                }
            }
            return false;
        };
        const int width = box.fontMetrics().horizontalAdvance(QStringLiteral("1-800-FLOWERS-2"));
        QVERIFY(!hasGrey(0, width / 3));
        QVERIFY(hasGrey(width / 2, width + 6));

        window.Type("1-800-3569377");
        QTest::keyClick(window.form->EditPhone, Qt::Key_Return);
        QCOMPARE(window.ResultLines(), QStringList{"1-800-FLOWERS"});
        QCOMPARE(box.GreyTail(0), 0);
    }

    // The topic dialog's words reach the command's options; Cancel runs
    // nothing; the words are offered again next time.
    void topicWordsReachTheOptions() {
        TWindowFixture window(FlowersDictionary());
        QVERIFY(window.Show());
        window.Type("18003569377");
        QStringList prefilled;
        std::optional<QString> answer = QStringLiteral(" flowers, garden  plumbing ");
        keyloom::TTopicDialogSeam::SetHandler([&](const QString& previous) {
            prefilled << previous;
            return answer;
        });
        window.form->SuggestTopic->trigger();
        QCOMPARE(window.form->LastSuggestOptions().topics,
                 (std::vector<std::string>{"flowers", "garden", "plumbing"}));
        QCOMPARE(window.ResultLines().value(0), QStringLiteral("1-800-FLOWERS"));

        answer = std::nullopt;
        window.form->MemoResult->clear();
        window.form->SuggestTopic->trigger();
        QCOMPARE(window.ResultLines(), QStringList());
        keyloom::TTopicDialogSeam::Reset();

        QCOMPARE(prefilled, (QStringList{"", " flowers, garden  plumbing "}));
        // Plain Suggest asks for no topic.
        window.form->Suggest->trigger();
        QVERIFY(window.form->LastSuggestOptions().topics.empty());
    }

    // Without its dictionary the window reports as Convert does: the box
    // with the empty path, and nothing written.
    void withoutTheDictionaryTheBoxShows() {
        TWindowFixture window(std::nullopt);
        QVERIFY(window.Show());
        window.ClearRecords();
        window.Type("18003569377");
        window.form->Suggest->trigger();

        QCOMPARE(window.boxes.size(), std::size_t{1});
        QCOMPARE(window.boxes[0].caption, QStringLiteral("Keyloom"));
        QCOMPARE(window.boxes[0].text, QStringLiteral("Cannot open the file \"\"."));
        QVERIFY(window.cues.empty());
        QCOMPARE(window.ResultLines(), QStringList());
        QCOMPARE(window.form->EditPhone->text(), QStringLiteral("18003569377"));
        QCOMPARE(window.VisiblePage(), QStringLiteral("PanelGeneral"));
    }
};

KEYLOOM_TEST_MAIN(SuggestTest)
#include "SuggestTest.moc"
