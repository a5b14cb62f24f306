#pragma once

// The result box: an editable multi-line text box with both scroll bars,
// made for lists of millions of short lines.  It keeps one string a line
// and lays out only the lines it shows, where a text document would build
// and index a block for every line before showing the first.

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace keyloom {

class TResultBox : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit TResultBox(QWidget* parent = nullptr);

    struct TPosition {
        int line = 0;
        int column = 0;
        friend bool operator==(const TPosition&, const TPosition&) = default;
        friend auto operator<=>(const TPosition&, const TPosition&) = default;
    };

    // The plain-text box's own operations, by their Qt names.
    QString toPlainText() const;
    // Lines in the box; an empty box holds one empty line.
    int blockCount() const { return int(lines_.size()); }
    void clear();
    void setPlainText(const QString& text);
    // The text as lines after the last one; into an empty box, as its text.
    void appendPlainText(const QString& text);
    void selectAll();
    void copy() const;
    void cut();
    void paste();
    QString selectedText() const;

    // Lines after the last one in one batch, with how many of each line's
    // last characters are drawn grey (none when greyTails is empty).  The
    // view stays where it was.
    void AppendLines(std::vector<QString> lines, std::vector<std::uint16_t> greyTails = {});
    const QString& Line(int line) const { return lines_[std::size_t(line)]; }
    // How many of the line's last characters are drawn grey.
    int GreyTail(int line) const;
    QColor GreyColor() const { return greyColor_; }
    void SetGreyColor(const QColor& color);
    TPosition CursorPosition() const { return cursor_; }
    // The first line shown.
    int TopLine() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  private:
    bool HasSelection() const { return anchor_ != cursor_; }
    TPosition SelectionStart() const { return std::min(anchor_, cursor_); }
    TPosition SelectionEnd() const { return std::max(anchor_, cursor_); }
    void MoveCursor(TPosition to, bool select);
    void RemoveSelection();
    void Insert(const QString& text);
    TPosition Clamped(TPosition at) const;
    TPosition PositionAt(QPoint viewportPoint) const;
    int LineHeight() const;
    int XOf(int line, int column) const;
    int WidthOf(const QString& line) const;
    void GrowWidth(const QString& line);
    void RebuildAdvances();
    void UpdateScrollBars();
    void EnsureCursorVisible();
    void RestartBlink();
    void SelectionChanged();
    void Changed();

    std::vector<QString> lines_{QString()};
    std::vector<std::uint16_t> grey_;  // empty, or one a line
    TPosition cursor_;
    TPosition anchor_;
    int widest_ = 0;  // pixels, the widest line seen since the last clear
    // Of the printable ASCII characters; asking the font for a control
    // character looks for fallback fonts, a millisecond for the 32.  In
    // fractions of a pixel: a scalable font's rounded widths add up short.
    std::array<float, 128> advances_{};
    QColor greyColor_{128, 128, 128};
    QBasicTimer blink_;
    bool caretShown_ = false;
};

}  // namespace keyloom
