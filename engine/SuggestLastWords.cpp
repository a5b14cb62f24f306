#include "engine/SuggestLastWords.h"

#include <algorithm>
#include <numeric>

#include "engine/PhraseCost.h"
#include "engine/SuggestCollocations.h"

namespace keyloom::detail {
namespace {

TLastWords MakeLastWords(TDictionary& dictionary, TCollocations* collocations,
                         std::string_view group, const TSuggestOptions& options, TRanks ranks,
                         const TTopic* topic) {
    std::vector<TGroupWord> alphabetical;
    AddSpillWords(dictionary, collocations, group, options, ranks, topic, alphabetical);
    Unique(alphabetical);
    std::vector<std::uint32_t> order(alphabetical.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const TGroupWord& x = alphabetical[a];
        const TGroupWord& y = alphabetical[b];
        return x.side != y.side ? x.side < y.side : Cheaper(x, y);
    });
    TLastWords last;
    last.words.reserve(order.size());
    last.placeInSide.reserve(order.size());
    last.byText.resize(order.size());
    std::uint32_t place = 0;
    for (const std::uint32_t k : order) {
        const TGroupWord& word = alphabetical[k];
        place = !last.words.empty() && last.words.back().side == word.side ? place + 1 : 0;
        if (place == 0) {
            last.sideStarts.push_back(static_cast<std::uint32_t>(last.words.size()));
        }
        last.byText[k] = static_cast<std::uint32_t>(last.words.size());
        last.words.push_back(word);
        last.placeInSide.push_back(place);
    }
    return last;
}

// Tables kept for a process: a window, a batch or a benchmark scores with
// one or two scorings; tuning tries many, and the oldest table goes.
constexpr std::size_t kLastWordTables = 4;

}  // namespace

void AddSpillWords(TDictionary& dictionary, TCollocations* collocations, std::string_view group,
                   const TSuggestOptions& options, TRanks ranks, const TTopic* topic,
                   std::vector<TGroupWord>& words) {
    const std::size_t atLeast = kMinSpillWord > group.size() ? kMinSpillWord : 0;
    auto found = SuggestionWordsRunningPast(dictionary, collocations, group, kMaxSpill);
    std::erase_if(found, [&](const TFoundWord& word) { return word.text.size() < atLeast; });
    AddWords(found, group.size(), options, ranks, topic, words);
}

std::size_t TLastWordTable::Slot(std::string_view group) {
    // Groups of one, two and three keys, each by its keys counted in base 8.
    std::size_t slot = 0;
    for (std::size_t length = 1; length < group.size(); ++length) {
        slot += std::size_t{1} << (3 * length);
    }
    std::size_t keys = 0;
    for (const char c : group) {
        keys = keys * 8 + static_cast<std::size_t>(c - '2');
    }
    return slot + keys;
}

const TLastWords& TLastWordTable::For(TDictionary& dictionary, std::string_view group,
                                      const TSuggestOptions& options, TRanks ranks,
                                      const TTopic* topic) {
    // Each group once; threads wait only for the group they both need.
    const std::size_t slot = Slot(group);
    auto& last = groups_[slot];
    std::call_once(made_[slot], [&] {
        last = std::make_unique<TLastWords>(
            MakeLastWords(dictionary, scoring_.words, group, options, ranks, topic));
    });
    return *last;
}

const std::vector<TGroupWord>& TLastWordTable::WordsOf(TDictionary& dictionary,
                                                       std::string_view group,
                                                       const TSuggestOptions& options, TRanks ranks,
                                                       const TTopic* topic) {
    const std::size_t slot = Slot(group);
    auto& own = own_[slot];
    std::call_once(ownMade_[slot], [&] {
        AddWords(SuggestionWordsOf(dictionary, scoring_.words, group), group.size(), options, ranks,
                 topic, own);
        Unique(own);
    });
    return own;
}

void TLastWordTable::Prepare(TDictionary& dictionary, std::string_view group,
                             const TSuggestOptions& options, TRanks ranks, const TTopic* topic) {
    if (Prepared(group) != nullptr) {
        return;
    }
    std::vector<TGroupWord> words;
    AddSpillWords(dictionary, scoring_.words, group, options, ranks, topic, words);
    std::lock_guard lock(preparedMutex_);
    prepared_.try_emplace(std::string(group), std::move(words));
}

const std::vector<TGroupWord>* TLastWordTable::Prepared(std::string_view group) const {
    std::lock_guard lock(preparedMutex_);
    const auto found = prepared_.find(group);
    return found != prepared_.end() ? &found->second : nullptr;
}

std::shared_ptr<TLastWordTable> LastWordTableFor(const TDictionary& dictionary,
                                                 TCollocations* collocations,
                                                 const TSuggestOptions& options,
                                                 const TTopic* topic) {
    const TScoring scoring{dictionary.Serial(), collocations, options.weights, topic,
                           options.minWordLength};
    static std::mutex mutex;
    static std::vector<std::shared_ptr<TLastWordTable>> tables;
    std::lock_guard lock(mutex);
    for (const auto& table : tables) {
        if (table->Of() == scoring) {
            return table;
        }
    }
    if (tables.size() == kLastWordTables) {
        tables.erase(tables.begin());
    }
    return tables.emplace_back(std::make_shared<TLastWordTable>(scoring));
}

bool Tabled(std::string_view group) {
    return group.size() <= kTabledDigits &&
           std::all_of(group.begin(), group.end(), [](char c) { return c >= '2' && c <= '9'; });
}

void AddLastWords(const TLastWords& last, std::size_t top, const TWantedWords& wanted,
                  std::vector<TGroupWord>& words) {
    // Each side's best, without reading the rest of its words.
    for (std::size_t s = 0; s < last.sideStarts.size(); ++s) {
        const auto begin = last.words.begin() + last.sideStarts[s];
        const auto end = s + 1 < last.sideStarts.size()
                             ? last.words.begin() + last.sideStarts[s + 1]
                             : last.words.end();
        words.insert(words.end(), begin,
                     begin + std::min<long>(end - begin, static_cast<long>(top)));
    }
    for (const auto& [key, text] : wanted) {
        const auto at = std::lower_bound(
            last.byText.begin(), last.byText.end(), std::pair(key, text),
            [&](std::uint32_t k, const std::pair<std::uint64_t, std::string_view>& w) {
                return std::pair(last.words[k].key, last.words[k].word.text) < w;
            });
        if (at != last.byText.end() && last.words[*at].key == key &&
            last.words[*at].word.text == text && last.placeInSide[*at] >= top) {
            words.push_back(last.words[*at]);
        }
    }
}

}  // namespace keyloom::detail
