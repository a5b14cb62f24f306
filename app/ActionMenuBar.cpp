#include "app/ActionMenuBar.h"

#include <QApplication>
#include <QMenu>

#include "app/DesignPalette.h"

namespace keyloom {

TActionMenuBar::TActionMenuBar(QWidget* parent)
    : QMenuBar(parent),
      color_(QApplication::palette().color(QPalette::Window)),
      highlightColor_(QApplication::palette().color(QPalette::Highlight)),
      selectedColor_(QApplication::palette().color(QPalette::Button)) {
    Restyle();
}

QMenu* TActionMenuBar::AddMenu(const QString& title) {
    QMenu* menu = addMenu(title);
    // A popup is a window of its own and does not inherit the bar's font.
    menu->setFont(font());
    Restyle();
    return menu;
}

void TActionMenuBar::SetColor(const QColor& color) {
    color_ = color;
    Restyle();
}

void TActionMenuBar::SetHighlightColor(const QColor& color) {
    highlightColor_ = color;
    Restyle();
}

void TActionMenuBar::SetSelectedColor(const QColor& color) {
    selectedColor_ = color;
    Restyle();
}

bool TActionMenuBar::event(QEvent* event) {
    if (event->type() == QEvent::Polish && styleSheetPending_) {
        styleSheetPending_ = false;
        ApplyStyleSheet();
    }
    return QMenuBar::event(event);
}

void TActionMenuBar::ApplyStyleSheet() {
    // The frame of a lit item is the highlight darkened, as the action bar
    // outlines its buttons; no spacing between the menu titles.
    const QString text = DesignPalette().color(QPalette::WindowText).name();
    setStyleSheet(QStringLiteral("QMenuBar { background: %1; spacing: 0px; }"
                                 "QMenuBar::item { background: transparent; color: %4;"
                                 " padding: 4px 6px 4px 6px; border: 1px solid transparent; }"
                                 "QMenuBar::item:selected { background: %2; border-color: %5; }"
                                 "QMenuBar::item:pressed { background: %3; border-color: %6; }")
                      .arg(color_.name(), highlightColor_.name(), selectedColor_.name(), text,
                           highlightColor_.darker(160).name(), selectedColor_.darker(160).name()));
}

void TActionMenuBar::Restyle() {
    // Each sheet set is parsed and polishes the bar and its menus again: the
    // colours given while the window is built wait for the bar's polish.
    if (testAttribute(Qt::WA_WState_Polished)) {
        ApplyStyleSheet();
    } else {
        styleSheetPending_ = true;
    }
    // The menus keep the style's own drawing, lit in the bar's colour.
    for (QMenu* menu : findChildren<QMenu*>()) {
        // A menu is a window of its own: the design's palette is given to
        // it, not inherited.
        QPalette colors = DesignPalette();
        colors.setColor(QPalette::Window, QColor(255, 255, 255));
        colors.setColor(QPalette::Base, QColor(255, 255, 255));
        colors.setColor(QPalette::Highlight, highlightColor_);
        colors.setColor(QPalette::HighlightedText, colors.color(QPalette::WindowText));
        menu->setPalette(colors);
    }
}

}  // namespace keyloom
