#include "app/StatusBar.h"

#include <QLabel>

#include "platform/Color.h"

namespace keyloom {
namespace {

constexpr int kHeight = 19;
constexpr int kTopBorder = 2;  // the panels sit below a two-pixel border

}  // namespace

TStatusBar::TStatusBar(QWidget* parent, const QList<int>& panelWidths) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFixedHeight(kHeight);
    // A status bar keeps the button face colour whatever the window's own:
    // the face of the window's palette, which the desktop's theme does not
    // change.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // The panels are placed by hand, not through addWidget(), so that they
    // start at the left edge and touch, as the design measures them.
    int left = 0;
    for (const int width : panelWidths) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size()));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        panel->setGeometry(left, kTopBorder, width, kHeight - kTopBorder);
        panels_.append(panel);
        left += width;
    }
}

QString TStatusBar::PanelText(int index) const {
    return panels_.at(index)->text();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    // QLabel itself ignores a text it already shows.
    panels_.at(index)->setText(text);
}

}  // namespace keyloom
