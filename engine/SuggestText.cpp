#include "SuggestText.h"

#include "WrittenNumber.h"

namespace keyloom {

std::vector<TSuggestion> SuggestForText(TDictionary& dictionary, std::string_view text,
                                        const SuggestOptions& options) {
    const std::string region = options.region.empty() ? DefaultRegion() : options.region;
    const TWrittenNumber number = ReadWrittenNumber(text, region, options.keepDashes);
    auto suggestions = SuggestPhonewords(dictionary, number.rest, options);
    if (!number.fixed.empty()) {
        for (auto& s : suggestions) {
            s.text = number.fixed + "-" + s.text;
        }
    }
    return suggestions;
}

}  // namespace keyloom
