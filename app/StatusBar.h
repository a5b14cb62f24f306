#pragma once

// A status bar divided into fixed-width text panels, left to right.

#include <QList>
#include <QStatusBar>

class QLabel;

namespace keyloom {

class TStatusBar : public QStatusBar {
  public:
    TStatusBar(QWidget* parent, const QList<int>& panelWidths);

    int PanelCount() const { return int(panels_.size()); }
    QLabel* Panel(int index) const { return panels_.at(index); }
    QString PanelText(int index) const;
    // Setting the text a panel already shows does not repaint it.
    void SetPanelText(int index, const QString& text);

  private:
    QList<QLabel*> panels_;
};

}  // namespace keyloom
