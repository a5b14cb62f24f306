#include "app/ResultBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

namespace keyloom {
namespace {

// The margin a plain-text document keeps around its text.
constexpr int kMargin = 4;

std::vector<QString> SplitLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    text.replace(QChar::LineSeparator, QChar(u'\n'));
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', start)) {
        lines.push_back(text.mid(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.mid(start));
    return lines;
}

constexpr char16_t kFirstPrintable = u' ';

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

}  // namespace

TResultBox::TResultBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RebuildAdvances();
    UpdateScrollBars();
}

QString TResultBox::toPlainText() const {
    qsizetype size = qsizetype(lines_.size()) - 1;
    for (const QString& line : lines_) {
        size += line.size();
    }
    QString text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            text += u'\n';
        }
        text += lines_[i];
    }
    return text;
}

void TResultBox::clear() {
    // Swapped out, so the memory of a long list goes back at once.
    std::vector<QString>{QString()}.swap(lines_);
    std::vector<std::uint16_t>().swap(grey_);
    cursor_ = anchor_ = {};
    widest_ = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    Changed();
}

void TResultBox::setPlainText(const QString& text) {
    clear();
    appendPlainText(text);
}

void TResultBox::appendPlainText(const QString& text) {
    AppendLines(SplitLines(text));
}

void TResultBox::AppendLines(std::vector<QString> lines, std::vector<std::uint16_t> greyTails) {
    if (lines.empty()) {
        return;
    }
    greyTails.resize(greyTails.empty() ? 0 : lines.size());
    const bool intoEmpty = lines_.size() == 1 && lines_[0].isEmpty();
    if (intoEmpty) {
        lines_.clear();
        grey_.clear();
    }
    const bool anyGrey = !grey_.empty() || !greyTails.empty();
    if (anyGrey) {
        grey_.resize(lines_.size(), 0);
        greyTails.resize(lines.size(), 0);
        grey_.insert(grey_.end(), greyTails.begin(), greyTails.end());
    }
    for (const QString& line : lines) {
        GrowWidth(line);
    }
    if (lines_.empty()) {
        lines_ = std::move(lines);
    } else {
        lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                      std::make_move_iterator(lines.end()));
    }
    Changed();
}

int TResultBox::GreyTail(int line) const {
    return grey_.empty() ? 0 : grey_[std::size_t(line)];
}

void TResultBox::SetGreyColor(const QColor& color) {
    greyColor_ = color;
    viewport()->update();
}

int TResultBox::TopLine() const {
    return verticalScrollBar()->value();
}

void TResultBox::selectAll() {
    anchor_ = {};
    cursor_ = {int(lines_.size()) - 1, int(lines_.back().size())};
    SelectionChanged();
}

QString TResultBox::selectedText() const {
    const TPosition from = SelectionStart();
    const TPosition to = SelectionEnd();
    if (from.line == to.line) {
        return Line(from.line).mid(from.column, to.column - from.column);
    }
    QString text = Line(from.line).mid(from.column);
    for (int line = from.line + 1; line < to.line; ++line) {
        text += u'\n';
        text += Line(line);
    }
    text += u'\n';
    text += Line(to.line).left(to.column);
    return text;
}

void TResultBox::copy() const {
    if (HasSelection()) {
        QGuiApplication::clipboard()->setText(selectedText());
    }
}

void TResultBox::cut() {
    if (HasSelection()) {
        copy();
        RemoveSelection();
        Changed();
    }
}

void TResultBox::paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) {
        Insert(text);
    }
}

void TResultBox::MoveCursor(TPosition to, bool select) {
    cursor_ = Clamped(to);
    if (!select) {
        anchor_ = cursor_;
    }
    EnsureCursorVisible();
    SelectionChanged();
}

TResultBox::TPosition TResultBox::Clamped(TPosition at) const {
    at.line = std::clamp(at.line, 0, int(lines_.size()) - 1);
    at.column = std::clamp(at.column, 0, int(Line(at.line).size()));
    return at;
}

void TResultBox::RemoveSelection() {
    if (!HasSelection()) {
        return;
    }
    const TPosition from = SelectionStart();
    const TPosition to = SelectionEnd();
    QString& first = lines_[std::size_t(from.line)];
    first = first.left(from.column) + Line(to.line).mid(to.column);
    lines_.erase(lines_.begin() + from.line + 1, lines_.begin() + to.line + 1);
    if (!grey_.empty()) {
        grey_.erase(grey_.begin() + from.line + 1, grey_.begin() + to.line + 1);
        grey_[std::size_t(from.line)] = 0;
    }
    cursor_ = anchor_ = from;
}

void TResultBox::Insert(const QString& text) {
    RemoveSelection();
    std::vector<QString> parts = SplitLines(text);
    const std::size_t at = std::size_t(cursor_.line);
    const QString after = lines_[at].mid(cursor_.column);
    const QString before = lines_[at].left(cursor_.column);
    const TPosition end{int(at + parts.size() - 1),
                        int((parts.size() == 1 ? before.size() : 0) + parts.back().size())};
    parts.front().prepend(before);
    parts.back() += after;
    if (!grey_.empty()) {
        grey_[at] = 0;
        grey_.insert(grey_.begin() + qsizetype(at) + 1, parts.size() - 1, 0);
    }
    for (const QString& line : parts) {
        GrowWidth(line);
    }
    lines_[at] = std::move(parts.front());
    lines_.insert(lines_.begin() + qsizetype(at) + 1, std::make_move_iterator(parts.begin() + 1),
                  std::make_move_iterator(parts.end()));
    cursor_ = anchor_ = end;
    Changed();
    EnsureCursorVisible();
}

int TResultBox::LineHeight() const {
    return fontMetrics().lineSpacing();
}

int TResultBox::XOf(int line, int column) const {
    return kMargin - horizontalScrollBar()->value() +
           fontMetrics().horizontalAdvance(Line(line).left(column));
}

int TResultBox::WidthOf(const QString& line) const {
    double width = 0;
    for (const QChar c : line) {
        if (c.unicode() < kFirstPrintable || c.unicode() >= advances_.size()) {
            return fontMetrics().horizontalAdvance(line);
        }
        width += advances_[c.unicode()];
    }
    return int(std::ceil(width));
}

void TResultBox::GrowWidth(const QString& line) {
    widest_ = std::max(widest_, WidthOf(line));
}

void TResultBox::RebuildAdvances() {
    const QFontMetricsF metrics(font());
    for (std::size_t c = kFirstPrintable; c < advances_.size(); ++c) {
        advances_[c] = float(metrics.horizontalAdvance(QChar(char16_t(c))));
    }
    widest_ = 0;
    for (const QString& line : lines_) {
        GrowWidth(line);
    }
}

TResultBox::TPosition TResultBox::PositionAt(QPoint point) const {
    TPosition at;
    const int y = std::max(point.y() - kMargin, 0);
    at.line = std::min(TopLine() + y / LineHeight(), int(lines_.size()) - 1);
    if (point.y() < 0) {
        at.line = std::max(TopLine() - 1, 0);
    }
    const QString& text = Line(at.line);
    const QFontMetrics metrics = fontMetrics();
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    // The column whose left edge is nearest to the point.
    int left = 0;
    for (at.column = 0; at.column < text.size(); ++at.column) {
        const int right = metrics.horizontalAdvance(text.left(at.column + 1));
        if (x < (left + right) / 2) {
            break;
        }
        left = right;
    }
    return at;
}

void TResultBox::UpdateScrollBars() {
    const int shown = std::max(1, (viewport()->height() - kMargin) / LineHeight());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, int(lines_.size()) - shown));
    vertical->setPageStep(shown);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, widest_ + 2 * kMargin + 1 - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(fontMetrics().averageCharWidth());
}

void TResultBox::EnsureCursorVisible() {
    const int shown = verticalScrollBar()->pageStep();
    QScrollBar* vertical = verticalScrollBar();
    if (cursor_.line < vertical->value()) {
        vertical->setValue(cursor_.line);
    } else if (cursor_.line >= vertical->value() + shown) {
        vertical->setValue(cursor_.line - shown + 1);
    }
    QScrollBar* horizontal = horizontalScrollBar();
    const int x = fontMetrics().horizontalAdvance(Line(cursor_.line).left(cursor_.column));
    const int width = viewport()->width() - 2 * kMargin;
    if (x < horizontal->value()) {
        horizontal->setValue(x);
    } else if (x > horizontal->value() + width) {
        horizontal->setValue(x - width);
    }
}

void TResultBox::RestartBlink() {
    caretShown_ = hasFocus();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0) {
        blink_.start(flash / 2, this);
    } else {
        blink_.stop();
    }
    viewport()->update();
}

void TResultBox::SelectionChanged() {
    RestartBlink();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (HasSelection() && clipboard->supportsSelection()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void TResultBox::Changed() {
    UpdateScrollBars();
    RestartBlink();
}

bool TResultBox::event(QEvent* event) {
    // Keys the box uses for editing are its own, not shortcuts of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if ((!key->text().isEmpty() && key->text().front().isPrint() && !command) ||
            key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
            key->matches(QKeySequence::Paste) || key->matches(QKeySequence::SelectAll)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TResultBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colors = palette();
    const QFontMetrics metrics = fontMetrics();
    const int height = LineHeight();
    const int left = kMargin - horizontalScrollBar()->value();
    const TPosition from = SelectionStart();
    const TPosition to = SelectionEnd();
    const int top = TopLine();
    const int last = std::min(int(lines_.size()) - 1, top + viewport()->height() / height + 1);
    for (int line = top; line <= last; ++line) {
        const QString& text = Line(line);
        const int y = kMargin + (line - top) * height;
        const int baseline = y + metrics.ascent();
        const int grey = std::min(GreyTail(line), int(text.size()));
        const QString plain = text.left(text.size() - grey);
        painter.setPen(colors.color(QPalette::Text));
        painter.drawText(left, baseline, plain);
        if (grey > 0) {
            painter.setPen(greyColor_);
            painter.drawText(left + metrics.horizontalAdvance(plain), baseline, text.right(grey));
        }
        if (HasSelection() && line >= from.line && line <= to.line) {
            const int start = line == from.line ? XOf(line, from.column) : left;
            // A selected line break shows as a little space after the line.
            const int end = line == to.line
                                ? XOf(line, to.column)
                                : XOf(line, int(text.size())) + metrics.averageCharWidth();
            const QRect band(start, y, end - start, height);
            painter.fillRect(band, colors.color(QPalette::Highlight));
            painter.save();
            painter.setClipRect(band);
            painter.setPen(colors.color(QPalette::HighlightedText));
            painter.drawText(left, baseline, text);
            painter.restore();
        }
    }
    if (caretShown_ && cursor_.line >= top && cursor_.line <= last) {
        const int x = XOf(cursor_.line, cursor_.column);
        const int y = kMargin + (cursor_.line - top) * height;
        painter.fillRect(x, y, 1, height, colors.color(QPalette::Text));
    }
}

void TResultBox::keyPressEvent(QKeyEvent* event) {
    const TPosition at = cursor_;
    const int page = verticalScrollBar()->pageStep();
    const int lastLine = int(lines_.size()) - 1;
    const auto wordLeft = [&] {
        const QString& text = Line(at.line);
        int c = at.column;
        if (c == 0) {
            return at.line > 0 ? TPosition{at.line - 1, int(Line(at.line - 1).size())} : at;
        }
        while (c > 0 && !IsWordChar(text[c - 1]))
            --c;
        while (c > 0 && IsWordChar(text[c - 1]))
            --c;
        return TPosition{at.line, c};
    };
    const auto wordRight = [&] {
        const QString& text = Line(at.line);
        int c = at.column;
        if (c == text.size()) {
            return at.line < lastLine ? TPosition{at.line + 1, 0} : at;
        }
        while (c < text.size() && IsWordChar(text[c]))
            ++c;
        while (c < text.size() && !IsWordChar(text[c]))
            ++c;
        return TPosition{at.line, c};
    };
    const auto previousChar = [&] {
        if (at.column > 0)
            return TPosition{at.line, at.column - 1};
        return at.line > 0 ? TPosition{at.line - 1, int(Line(at.line - 1).size())} : at;
    };
    const auto nextChar = [&] {
        if (at.column < Line(at.line).size())
            return TPosition{at.line, at.column + 1};
        return at.line < lastLine ? TPosition{at.line + 1, 0} : at;
    };
    struct TMove {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        std::function<TPosition()> to;
    };
    const TMove moves[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, previousChar},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, nextChar},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, wordLeft},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, wordRight},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
         [&] {
             return TPosition{at.line - 1, at.column};
         }},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine,
         [&] {
             return TPosition{at.line + 1, at.column};
         }},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
         [&] {
             return TPosition{at.line - page, at.column};
         }},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage,
         [&] {
             return TPosition{at.line + page, at.column};
         }},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
         [&] {
             return TPosition{at.line, 0};
         }},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine,
         [&] {
             return TPosition{at.line, int(Line(at.line).size())};
         }},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
         [] { return TPosition{}; }},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
         [&] {
             return TPosition{lastLine, int(Line(lastLine).size())};
         }},
    };
    for (const TMove& move : moves) {
        if (event->matches(move.move) || event->matches(move.select)) {
            MoveCursor(move.to(), event->matches(move.select));
            return;
        }
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Insert(QStringLiteral("\n"));
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        if (!HasSelection()) {
            const bool back = event->key() == Qt::Key_Backspace;
            const bool word = event->modifiers() & Qt::ControlModifier;
            anchor_ =
                back ? (word ? wordLeft() : previousChar()) : (word ? wordRight() : nextChar());
        }
        RemoveSelection();
        Changed();
        EnsureCursorVisible();
    } else if (!event->text().isEmpty() && event->text().front().isPrint() &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        Insert(event->text());
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TResultBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QAbstractScrollArea::mousePressEvent(event);
    }
    MoveCursor(PositionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TResultBox::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        MoveCursor(PositionAt(event->position().toPoint()), true);
    }
}

void TResultBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QAbstractScrollArea::mouseDoubleClickEvent(event);
    }
    const TPosition at = PositionAt(event->position().toPoint());
    const QString& text = Line(at.line);
    int start = at.column;
    int end = at.column;
    while (start > 0 && IsWordChar(text[start - 1]))
        --start;
    while (end < text.size() && IsWordChar(text[end]))
        ++end;
    anchor_ = {at.line, start};
    cursor_ = {at.line, end};
    SelectionChanged();
}

void TResultBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Cu&t"), this, &TResultBox::cut)->setEnabled(HasSelection());
    menu.addAction(tr("&Copy"), this, &TResultBox::copy)->setEnabled(HasSelection());
    menu.addAction(tr("&Paste"), this, &TResultBox::paste)
        ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, &TResultBox::selectAll);
    menu.exec(event->globalPos());
}

void TResultBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
}

void TResultBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    RestartBlink();
}

void TResultBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TResultBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        RebuildAdvances();
        UpdateScrollBars();
    }
}

void TResultBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update();
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void TResultBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        Insert(event->commitString());
    }
    event->accept();
}

QVariant TResultBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImCursorRectangle:
            return QRect(XOf(cursor_.line, cursor_.column),
                         kMargin + (cursor_.line - TopLine()) * LineHeight(), 1, LineHeight());
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return cursor_.column;
        case Qt::ImAnchorPosition:
            return anchor_.line == cursor_.line ? anchor_.column : cursor_.column;
        case Qt::ImSurroundingText:
            return Line(cursor_.line);
        case Qt::ImCurrentSelection:
            return selectedText();
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

}  // namespace keyloom
