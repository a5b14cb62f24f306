#pragma once

// The side pane in the speech bubble: the welcome, the about and the hint
// page, of which exactly one is shown.

#include <functional>

#include "engine/ConvertCommand.h"

class QLabel;
class QWidget;

namespace keyloom {

// What each link of the pages does.  The two Back links share one.
struct TSidePaneLinks {
    std::function<void()> HotLabel1Click;
    std::function<void()> HotLabel3Click;
    std::function<void()> HotLabel4Click;
    std::function<void()> HotLabel5Click;
    std::function<void()> HotLabelAbout3Click;
    std::function<void()> HotLabel9Click;
    std::function<void()> HotLabel15Click;
};

class TSidePane {
  public:
    // Builds the pages in the window's client area; the welcome page shows.
    // Of the pages hidden at first only the frames and the about page's
    // title are made here, their contents by BuildHiddenPages.
    TSidePane(QWidget* client, TSidePaneLinks links);

    // Fills in the hidden pages, once; showing one does it first.
    void BuildHiddenPages();
    bool HiddenPagesBuilt() const { return hiddenPagesBuilt_; }

    // Shows the page, before hiding the one shown, so the pane is never
    // empty; the page already shown is left alone.
    void Show(QWidget* page);
    void Show(TSidePanel panel) { Show(PageOf(panel)); }
    QWidget* Current() const { return current_; }
    QWidget* PageOf(TSidePanel panel) const;

    QWidget* PanelGeneral = nullptr;
    QWidget* PanelAbout = nullptr;
    QWidget* PanelHint1 = nullptr;
    QLabel* LabelTitle = nullptr;

  private:
    QWidget* current_ = nullptr;
    TSidePaneLinks links_;
    bool hiddenPagesBuilt_ = false;
};

}  // namespace keyloom
