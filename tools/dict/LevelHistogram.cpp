#include "LevelHistogram.h"

namespace keyloom::wordlist {

TRankHistograms LevelHistogram(const TDictionary& dictionary) {
    TRankHistograms histograms;
    if (!dictionary.HasLevels()) {
        return histograms;
    }
    for (std::size_t k = 0; k < dictionary.HeldRecords(); ++k) {
        const TFoundWord record = dictionary.RecordAt(k);
        ++histograms.levels[record.level];
        if (dictionary.HasRanks()) {
            ++histograms.frequencies[record.frequency / 10];
        }
    }
    return histograms;
}

}  // namespace keyloom::wordlist
