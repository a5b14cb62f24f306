#include "tools/dict/LevelHistogram.h"

#include <algorithm>

namespace keyloom::wordlist {

// Records the file's data touch are read one by one; those wholly in its
// holes are NUL bytes, level and frequency 0, and are counted together, so
// a sparse file claiming 2 GiB costs what it holds.
TRankHistograms LevelHistogram(const TDictionary& dictionary) {
    TRankHistograms histograms;
    if (!dictionary.HasLevels()) {
        return histograms;
    }
    const auto size = static_cast<std::size_t>(dictionary.RecordSize());
    const std::size_t records = dictionary.HeldRecords();
    std::size_t next = 0;
    const auto emptyUpTo = [&](std::size_t end) {
        if (end > next) {
            histograms.levels[0] += end - next;
            if (dictionary.HasRanks()) {
                histograms.frequencies[0] += end - next;
            }
            next = end;
        }
    };
    const auto readUpTo = [&](std::size_t end) {
        for (; next < end; ++next) {
            const TFoundWord record = dictionary.RecordAt(next);
            ++histograms.levels[record.level];
            if (dictionary.HasRanks()) {
                ++histograms.frequencies[record.frequency / 10];
            }
        }
    };
    for (const auto& [from, to] : dictionary.DataRanges()) {
        emptyUpTo(std::min(from / size, records));
        readUpTo(std::min((to + size - 1) / size, records));
    }
    emptyUpTo(records);
    return histograms;
}

}  // namespace keyloom::wordlist
