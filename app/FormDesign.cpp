#include "app/FormDesign.h"

#include <QFrame>
#include <QLabel>

#include "app/BoldLabel.h"
#include "app/Pictures.h"

namespace keyloom {

QWidget* NewPanel(QWidget* parent, const char* name, const QRect& place, const QColor& color) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    return panel;
}

QLabel* NewLabel(QWidget* parent, const char* name, QPoint at, const QString& text, bool bold) {
    QLabel* label = bold ? new TBoldLabel(parent) : new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(at);
    label->adjustSize();
    return label;
}

QLabel* NewPicture(QWidget* parent, const char* name, const QRect& place, const QString& resource,
                   bool transparent) {
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(place);
    const QPixmap picture = transparent ? TransparentPicture(resource) : Picture(resource);
    if (!picture.isNull()) {
        image->setPixmap(picture);
        image->resize(picture.size());
    }
    return image;
}

QFrame* NewSeparator(QWidget* parent, const char* name, QPoint at) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setLineWidth(1);
    line->setGeometry(at.x(), at.y(), 265, 2);
    return line;
}

}  // namespace keyloom
