#include "engine/SuggestText.h"

#include <algorithm>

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
    // than the list shows, and further again while the list came back full
    // with fewer worth showing than asked for: a memorable one may rank
    // far down the search's own order, below much filler.
    TSuggestOptions wider = options;
    wider.top = std::min(kMaxSuggestTop, options.top * kFillerReserve + kFillerReserve * 5);
    std::vector<TSuggestion> suggestions;
    for (;;) {
        suggestions = SuggestPhonewords(dictionary, number.rest, wider, number.fixedDigits);
        std::size_t memorable = 0;
        for (auto& s : suggestions) {
            s.memorable = IsMemorable(s, spelled) &&
                          !ReadsAsFiller(dictionary, s.text, s.letters - s.dialled);
            memorable += s.memorable ? 1 : 0;
        }
        const std::size_t deeper = std::min(kMaxSuggestTop, wider.top * kFillerReserve);
        if (memorable >= options.top || suggestions.size() < wider.top || deeper == wider.top ||
            SuggestionMemory(spelled, deeper) > options.maxMemory) {
            break;
        }
        wider.top = deeper;
    }
    // When some are worth showing, the best top of those.
    if (std::any_of(suggestions.begin(), suggestions.end(),
                    [](const TSuggestion& s) { return s.memorable; })) {
        std::erase_if(suggestions, [](const TSuggestion& s) { return !s.memorable; });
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
