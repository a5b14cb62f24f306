#include "engine/SuggestGroupWords.h"

#include "engine/SuggestTextOrder.h"
#include "engine/SuggestTopic.h"

namespace keyloom::detail {
namespace {

bool Usable(const TFoundWord& word, std::size_t dialled, const TSuggestOptions& options,
            TRanks ranks) {
    return dialled >= options.minWordLength && SuggestibleWord(word, ranks);
}

}  // namespace

void AddWords(const std::vector<TFoundWord>& found, std::size_t dialled,
              const TSuggestOptions& options, TRanks ranks, const TTopic* topic,
              std::vector<TGroupWord>& words) {
    for (const auto& word : found) {
        if (Usable(word, dialled, options, ranks)) {
            words.push_back(
                {word,
                 WordCost(options.weights, word, dialled, ranks, TopicCloseness(topic, word.text)),
                 phrase::WordSide(word, ranks), TextKey(word.text)});
        }
    }
}

void Unique(std::vector<TGroupWord>& words) {
    // Of two at one cost, the first in the file: the same whatever else
    // the list holds.
    std::sort(words.begin(), words.end(), [](const TGroupWord& a, const TGroupWord& b) {
        if (a.key != b.key || a.word.text != b.word.text) {
            return TextBefore(a, b);
        }
        return a.cost != b.cost ? a.cost < b.cost : a.word.text.data() < b.word.text.data();
    });
    words.erase(std::unique(words.begin(), words.end(),
                            [](const TGroupWord& a, const TGroupWord& b) {
                                return a.key == b.key && a.word.text == b.word.text;
                            }),
                words.end());
}

void KeepCheapestLast(std::vector<TGroupWord>& words, std::size_t top, const TWantedWords& wanted) {
    if (words.size() <= top) {
        return;
    }
    std::sort(words.begin(), words.end(),
              [](const TGroupWord& a, const TGroupWord& b) { return a.side < b.side; });
    std::size_t kept = 0;
    for (std::size_t from = 0; from < words.size();) {
        std::size_t to = from + 1;
        while (to < words.size() && words[to].side == words[from].side) {
            ++to;
        }
        const auto begin = words.begin() + static_cast<long>(from);
        const auto end = words.begin() + static_cast<long>(to);
        if (to - from > top) {
            std::nth_element(begin, begin + static_cast<long>(top), end, Cheaper);
        }
        for (std::size_t i = from; i < to; ++i) {
            if (i - from < top || Wanted(words[i].word.text, words[i].key, wanted)) {
                words[kept++] = words[i];
            }
        }
        from = to;
    }
    words.resize(kept);
}

}  // namespace keyloom::detail
