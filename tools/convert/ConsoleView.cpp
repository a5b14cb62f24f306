#include "ConsoleView.h"

namespace keyloom {

void ConsoleView::AddResultLine(const std::string& line) {
    out_ << line << '\n';
    wroteLines_ = true;
}

void ConsoleView::AddResultLines(const TResultList& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out_ << lines[i] << '\n';
    }
    wroteLines_ = wroteLines_ || !lines.empty();
}

void ConsoleView::Finish() {
    if (succeeded_ && !wroteLines_) {
        out_ << phoneText_ << '\n';
    }
}

}  // namespace keyloom
