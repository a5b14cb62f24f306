#pragma once

// The file dialog of Main > Save Results, and a seam that lets tests
// answer it.

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace keyloom {

// The file the user picked, or nothing when the dialog was cancelled.
std::optional<QString> AskSavePath(QWidget* parent);

class TSaveDialogSeam {
  public:
    using THandler = std::function<std::optional<QString>()>;

    // While set, AskSavePath calls the handler instead of showing the dialog.
    static void SetHandler(THandler handler);
    static void Reset();
};

}  // namespace keyloom
