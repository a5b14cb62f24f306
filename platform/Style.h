#pragma once

// The application's style: the one Qt chose, but for the icon of a menu
// bar's extension button.  Qt's common style reads it from its pictures
// without a format, and finding the format loads every image format plugin
// as the window's menu bar is made; the same pictures are read as PNGs.

#include <QProxyStyle>

namespace keyloom {

class TStyle : public QProxyStyle {
    Q_OBJECT

  public:
    // Over the given style, which it owns.
    explicit TStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace keyloom
