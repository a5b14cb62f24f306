#pragma once

// The Convert command on a window: ConvertOutcomeOf's outcome shown through
// the few operations the command needs of it, in the window's order.

#include <string>

#include "engine/ConvertOutcome.h"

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

// Shows ConvertOutcomeOf's outcome for the phone text.  A number that would
// give more than maxResults results is refused (TooManyResults); by default
// only one the result list cannot number.
void RunConvert(TConvertView& view, TDictionary& dictionary,
                std::uint64_t maxResults = kMaxListedResults);
void ReportWrongNumber(TConvertView& view);

}  // namespace keyloom
