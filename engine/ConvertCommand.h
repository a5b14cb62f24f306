#pragma once

// The Convert command, written against the few operations it needs of a
// window, so the window and the console tool are two views of one command.

#include <string>

#include "WordSearch.h"
#include "dictionary/Dictionary.h"

namespace keyloom {

enum class TSidePanel { PanelGeneral, PanelAbout, PanelHint1 };

class TConvertView {
  public:
    virtual ~TConvertView() = default;
    virtual std::string GetPhoneText() = 0;
    // Setting the text already there changes nothing.
    virtual void SetPhoneText(const std::string& text) = 0;
    virtual void ClearResult() = 0;
    virtual void AddResultLine(const std::string& line) = 0;
    // One batch: the view redraws once, after the last line.
    virtual void AddResultLines(const TResultList& lines) = 0;
    virtual void ShowPanel(TSidePanel panel) = 0;
    virtual void PlaySuccessSound() = 0;
    virtual void PlayFailureSound() = 0;
};

inline constexpr const char* kWrongNumberText = "Wrong phone number.";
inline constexpr const char* kNotFoundText = "not found";

// The window lists at most this many results: its result box takes about
// a quarter of a second for them, seconds for ten times as many, and a
// longer list is no use to read.
inline constexpr std::uint64_t kResultBoxMaxResults = 100'000;

// A number that would give more than maxResults results is refused.
void RunConvert(TConvertView& view, TDictionary& dictionary,
                std::uint64_t maxResults = kResultBoxMaxResults);
void ReportWrongNumber(TConvertView& view);

}  // namespace keyloom
