#pragma once

// The modal error box, and a seam that lets tests see it instead of a box.

#include <QString>
#include <functional>

namespace keyloom {

// Critical icon, one plain OK button, the window's font; owned by the active
// window, if any.
void ShowErrorBox(const QString& caption, const QString& text);

class TMessageBoxSeam {
  public:
    using THandler = std::function<void(const QString& caption, const QString& text)>;

    // While set, ShowErrorBox calls the handler and returns as if OK was pressed.
    static void SetHandler(THandler handler);
    static void Reset();
};

}  // namespace keyloom
