#include "engine/SuggestText.h"

#include <algorithm>

#include "engine/SuggestCollocations.h"
#include "engine/SuggestExplain.h"
#include "engine/SuggestFiller.h"
#include "engine/WrittenNumber.h"

namespace keyloom {
namespace {

// How many times the shown top the search keeps, for the filler it drops.
constexpr std::size_t kFillerReserve = 4;

}  // namespace

std::vector<TSuggestion> SuggestForText(TDictionary& dictionary, std::string_view text,
                                        const TSuggestOptions& options) {
    const TWrittenNumber number =
        ReadWrittenNumber(text, options.region, options.dashes, options.spellAreaCode);
    const auto spelled = static_cast<std::size_t>(
        std::count_if(number.rest.begin(), number.rest.end(), [](char c) { return c != '-'; }));
    // Filler is left out after the search, so the search looks further
    // than the list shows.
    TSuggestOptions wider = options;
    wider.top = std::min(kMaxSuggestTop, options.top * kFillerReserve + kFillerReserve * 5);
    auto suggestions = SuggestPhonewords(dictionary, number.rest, wider, number.fixedDigits);
    TCollocations* const collocations = SuggestionCollocations(dictionary, options);
    for (auto& s : suggestions) {
        s.memorable = IsMemorable(s, spelled) &&
                      !ReadsAsFiller(dictionary, s.text, s.letters - s.dialled, collocations);
    }
    // When some are worth showing, the best top of those.
    if (std::any_of(suggestions.begin(), suggestions.end(),
                    [](const TSuggestion& s) { return s.memorable; })) {
        std::erase_if(suggestions, [](const TSuggestion& s) { return !s.memorable; });
    }
    // Only counts say how much worse a line is: levels alone set words far
    // apart that people rank alike.
    if (!suggestions.empty() && RanksOf(dictionary) == TRanks::Full) {
        const long shown = suggestions.front().cost + options.weights.shownMargin;
        std::erase_if(suggestions, [&](const TSuggestion& s) { return s.cost > shown; });
    }
    if (suggestions.size() > options.top) {
        suggestions.resize(options.top);
    }
    for (auto& s : suggestions) {
        if (options.explain) {
            s.why = ExplainSuggestion(dictionary, s, options);
        }
        if (!number.fixed.empty()) {
            s.text = number.fixed + "-" + s.text;
        }
    }
    return suggestions;
}

}  // namespace keyloom
