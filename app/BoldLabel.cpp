#include "app/BoldLabel.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStyle>

namespace keyloom {
namespace {

bool HasBoldFace(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        if (QFontDatabase::weight(family, style) >= QFont::Bold) {
            return true;
        }
    }
    return false;
}

}  // namespace

TBoldLabel::TBoldLabel(QWidget* parent) : QLabel(parent) {
    QFont bold = font();
    bold.setBold(true);
    overstrike_ = !HasBoldFace(QFontInfo(bold).family());
    if (overstrike_) {
        bold.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    }
    setFont(bold);
}

void TBoldLabel::paintEvent(QPaintEvent* event) {
    if (!overstrike_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int flags = QStyle::visualAlignment(layoutDirection(), alignment());
    const QRect area = contentsRect();
    for (const int dx : {0, 1}) {
        style()->drawItemText(&painter, area.translated(dx, 0), flags, palette(), isEnabled(),
                              text(), foregroundRole());
    }
}

}  // namespace keyloom
