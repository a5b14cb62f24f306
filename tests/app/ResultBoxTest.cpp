// The result box as an editor: keys and mouse on a small text, what the
// text, the caret and the clipboard are afterwards.

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "app/ResultBox.h"
#include "support/QtTestMain.h"

using keyloom::TResultBox;

namespace {

struct TKey {
    TKey(Qt::Key k = Qt::Key_unknown, Qt::KeyboardModifiers m = {}, QString t = {})
        : key(k), modifiers(m), text(std::move(t)) {}
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;  // typed text instead of a key, when not empty
};

QList<TKey> Keys(std::initializer_list<TKey> keys) {
    return QList<TKey>(keys);
}

}  // namespace

Q_DECLARE_METATYPE(QList<TKey>)

class ResultBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void editing_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<TKey>>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");  // null: not looked at

        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("typing at the start")
            << "AB-3\nBA-3" << Keys({{Qt::Key_unknown, {}, "x"}}) << "xAB-3\nBA-3" << QString();
        QTest::newRow("Enter splits the line")
            << "AB-3" << Keys({{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Return}}) << "AB\n-3"
            << QString();
        QTest::newRow("keypad Enter too")
            << "AB" << Keys({{Qt::Key_End}, {Qt::Key_Enter, Qt::KeypadModifier}}) << "AB\n"
            << QString();
        QTest::newRow("Backspace at a line's start joins it to the one before")
            << "AB\nCD" << Keys({{Qt::Key_Down}, {Qt::Key_Backspace}}) << "ABCD" << QString();
        QTest::newRow("Delete at a line's end joins the next")
            << "AB\nCD" << Keys({{Qt::Key_End}, {Qt::Key_Delete}}) << "ABCD" << QString();
        QTest::newRow("Backspace at the very start does nothing")
            << "AB" << Keys({{Qt::Key_Backspace}}) << "AB" << QString();
        QTest::newRow("select across lines and copy") << "AB-3\nBA-3\nAB-D"
                                                      << Keys({{Qt::Key_Right},
                                                               {Qt::Key_Down, shift},
                                                               {Qt::Key_Right, shift},
                                                               {Qt::Key_C, ctrl}})
                                                      << "AB-3\nBA-3\nAB-D"
                                                      << "B-3\nBA";
        QTest::newRow("select all and type over it")
            << "AB-3\nBA-3" << Keys({{Qt::Key_A, ctrl}, {Qt::Key_unknown, {}, "z"}}) << "z"
            << QString();
        QTest::newRow("cut the end of the text")
            << "AB-3\nBA-3" << Keys({{Qt::Key_Down}, {Qt::Key_End, shift}, {Qt::Key_X, ctrl}})
            << "AB-3\n"
            << "BA-3";
        QTest::newRow("paste lines into a line")
            << "AB" << Keys({{Qt::Key_Right}, {Qt::Key_V, ctrl}}) << "A1\n2B" << QString();
        QTest::newRow("up from a longer line keeps to the shorter one")
            << "A\nABCDE"
            << Keys({{Qt::Key_Down}, {Qt::Key_End}, {Qt::Key_Up}, {Qt::Key_unknown, {}, "!"}})
            << "A!\nABCDE" << QString();
        QTest::newRow("end of the text")
            << "AB\nCD" << Keys({{Qt::Key_End, ctrl}, {Qt::Key_unknown, {}, "!"}}) << "AB\nCD!"
            << QString();
    }

    void editing() {
        QFETCH(QString, start);
        QFETCH(QList<TKey>, keys);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        QApplication::clipboard()->setText(QStringLiteral("1\n2"));
        TResultBox box;
        box.resize(217, 209);
        box.show();
        box.setPlainText(start);
        box.setFocus();
        for (const TKey& key : keys) {
            if (key.text.isEmpty()) {
                QTest::keyClick(&box, key.key, key.modifiers);
            } else {
                QTest::keyClicks(&box, key.text);
            }
        }
        QCOMPARE(box.toPlainText(), text);
        QCOMPARE(box.blockCount(), int(text.count(QLatin1Char('\n'))) + 1);
        if (!clipboard.isNull()) {
            QCOMPARE(QApplication::clipboard()->text(), clipboard);
        }
    }

    // A press puts the caret, a drag selects, a double click takes a word.
    void mouseSelects() {
        TResultBox box;
        box.resize(217, 209);
        box.show();
        box.setPlainText(QStringLiteral("AB-3\nBA-3"));
        QWidget* view = box.viewport();
        const int line = box.fontMetrics().lineSpacing();
        const QPoint second(4 + 1, 4 + line + line / 2);
        QTest::mouseDClick(view, Qt::LeftButton, {}, second);
        QCOMPARE(box.selectedText(), QStringLiteral("BA"));
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(2, 4 + line / 2));
        QTest::mouseMove(view, second + QPoint(400, 0));
        QTest::mouseRelease(view, Qt::LeftButton, {}, second + QPoint(400, 0));
        QCOMPARE(box.selectedText(), QStringLiteral("AB-3\nBA-3"));
    }

    // Appending keeps the view; both scroll bars are always there and reach
    // the last line and the widest one.
    void scrollBarsReachEverything() {
        TResultBox box;
        box.resize(217, 209);
        box.show();
        std::vector<QString> lines;
        lines.reserve(1001);
        for (int i = 0; i < 1000; ++i) {
            lines.push_back(QString::number(i));
        }
        lines.push_back(QString(200, QLatin1Char('W')));
        box.AppendLines(std::move(lines));
        QCOMPARE(box.TopLine(), 0);
        QVERIFY(box.verticalScrollBar()->isVisible() && box.horizontalScrollBar()->isVisible());
        QCOMPARE(box.verticalScrollBar()->maximum() + box.verticalScrollBar()->pageStep(), 1001);
        QVERIFY(box.horizontalScrollBar()->maximum() >=
                box.fontMetrics().horizontalAdvance(QString(200, QLatin1Char('W'))) - 217);
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box.CursorPosition().line, 1000);
        QVERIFY(box.TopLine() > 900);
    }

    // The widest line is reached whatever it holds: printable ASCII by the
    // box's own widths, which must not add up short of the line in a
    // scalable font, and beyond ASCII and control characters measured whole.
    void theWidestLineIsReachedWhateverItHolds_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("ascii") << QString(120, QLatin1Char('M'));
        QTest::newRow("tabs") << QStringLiteral("A") + QString(120, QLatin1Char('\t'));
        QTest::newRow("accented") << QString(120, QChar(u'\u00c9'));
    }
    void theWidestLineIsReachedWhateverItHolds() {
        QFETCH(QString, line);
        TResultBox box;
        box.resize(217, 209);
        box.show();
        box.AppendLines({QStringLiteral("1"), line});
        const int width = box.fontMetrics().horizontalAdvance(line);
        if (width < 2 * 217) {
            QSKIP("the font draws this line narrower than the box");
        }
        QVERIFY(box.horizontalScrollBar()->maximum() >= width - 217);
    }
};

KEYLOOM_TEST_MAIN(ResultBoxTest)
#include "ResultBoxTest.moc"
