#include "engine/Suggest.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <numeric>
#include <tuple>

#include "base/DictionaryFormat.h"
#include "engine/PhraseCost.h"
#include "engine/SuggestCollocations.h"
#include "engine/SuggestTopic.h"
#include "engine/SuggestionCost.h"
#include "engine/WordSearch.h"

namespace keyloom {
namespace {

// One way of writing the digits from some position to the end: its first
// group, then one of the kept ways from the end of that group on.  Texts
// are written out only for the final suggestions.
struct Suffix {
    long cost = 0;
    // The first eight bytes of the text, the first the highest, a cut
    // between groups 1 and past the end 0: keys order as CompareText does,
    // as far as they differ.
    std::uint64_t key = 0;
    std::string_view group;
    const Suffix* rest = nullptr;  // none after the last group
    std::uint32_t letters = 0;
    std::uint32_t dialled = 0;
    std::uint32_t groups = 0;
    bool unwelcome = false;  // holds a word nobody wants
};

// What a group put before a suffix sees of it: the suffix's first group
// and whether a word is in it.  Suffixes are kept by position and state,
// so that the cost of the pairing is known when a group is put before.
// The suffix's text, groups joined by '-', one character at a time.
class TextCursor {
  public:
    explicit TextCursor(const Suffix* s) : suffix_(s->groups > 0 ? s : nullptr) {}
    int Next() {
        if (suffix_ == nullptr) {
            return -1;
        }
        if (at_ < suffix_->group.size()) {
            return static_cast<unsigned char>(suffix_->group[at_++]);
        }
        suffix_ = suffix_->rest;
        at_ = 0;
        return suffix_ == nullptr ? -1 : '-';
    }

  private:
    const Suffix* suffix_;
    std::size_t at_ = 0;
};

// Compares the texts group by group.  Suffixes share their rests, so two
// texts that reach the same rest are equal from there on.  A group that is
// a prefix of the other sorts first: a dash or the end follows it, and both
// sort before any digit or letter.
int CompareText(const Suffix& first, const Suffix& second) {
    const Suffix* a = &first;
    const Suffix* b = &second;
    for (;;) {
        if (a == b) {
            return 0;
        }
        if (a == nullptr || b == nullptr) {
            return a == nullptr ? -1 : 1;
        }
        const std::size_t common = std::min(a->group.size(), b->group.size());
        if (const int c = a->group.substr(0, common).compare(b->group.substr(0, common)); c != 0) {
            return c < 0 ? -1 : 1;
        }
        if (a->group.size() != b->group.size()) {
            return a->group.size() < b->group.size() ? -1 : 1;
        }
        a = a->rest;
        b = b->rest;
    }
}

std::string Text(const Suffix& s) {
    std::string text;
    TextCursor cursor(&s);
    for (int c = cursor.Next(); c >= 0; c = cursor.Next()) {
        text += static_cast<char>(c);
    }
    return text;
}

// Ranks by the cost, the letters dialled, the groups and last the text:
// the keys compared once each, for the sorts' sake.
bool Better(long costA, const Suffix& a, long costB, const Suffix& b) {
    if (costA != costB) {
        return costA < costB;
    }
    if (a.dialled != b.dialled) {
        return a.dialled > b.dialled;
    }
    if (a.groups != b.groups) {
        return a.groups < b.groups;
    }
    if (a.key != b.key) {
        return a.key < b.key;
    }
    return CompareText(a, b) < 0;
}

bool Better(const Suffix& a, const Suffix& b) {
    return Better(a.cost, a, b.cost, b);
}

// Texts are unique by construction (a group's words are, and digits stay
// one group between words), so the best are just the first top.
void KeepBest(std::vector<Suffix>& list, std::size_t top) {
    const auto better = [](const Suffix& a, const Suffix& b) { return Better(a, b); };
    if (list.size() > top) {
        std::nth_element(list.begin(), list.begin() + static_cast<long>(top), list.end(), better);
        list.resize(top);
    }
    std::sort(list.begin(), list.end(), better);
}

// Lists grow to this before they are cut back to the best top, which
// bounds the memory of a position whatever the number of its words.
std::size_t Slack(std::size_t top) {
    return 4 * top + 64;
}

// The key of a group (TextKey) followed by the rest (Suffix::key).
// Words hold no byte below 2.
std::uint64_t JoinedKey(std::uint64_t groupKey, std::size_t size, const Suffix& rest) {
    if (size >= 8 || rest.groups == 0) {
        return groupKey;
    }
    std::uint64_t key = groupKey | std::uint64_t{1} << (8 * (7 - size));
    if (size < 7) {
        key |= rest.key >> (8 * (size + 1));
    }
    return key;
}

Suffix Prepend(std::string_view group, std::uint64_t groupKey, long cost, std::size_t dialled,
               const Suffix& rest) {
    return {cost + rest.cost,
            JoinedKey(groupKey, group.size(), rest),
            group,
            rest.groups > 0 ? &rest : nullptr,
            static_cast<std::uint32_t>((dialled > 0 ? group.size() : 0) + rest.letters),
            static_cast<std::uint32_t>(dialled + rest.dialled),
            rest.groups + 1,
            rest.unwelcome};
}

bool Usable(const TFoundWord& word, std::size_t dialled, const TSuggestOptions& options,
            TRanks ranks) {
    return dialled >= options.minWordLength && SuggestibleWord(word, ranks);
}

// A group's words, each text once at its cheapest: a word list may hold a
// word twice (as a name and as an everyday word).
struct GroupWord {
    TFoundWord word;
    long cost;
    phrase::TSide side;
    std::uint64_t key;  // TextKey of the word
};

// The first eight letters, the first the highest byte: keys order as the
// texts do, as far as they differ, and letters are never 0.
std::uint64_t TextKey(std::string_view text) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    }
    return key;
}

// Alphabetical order, mostly without reading the texts.
bool TextBefore(const GroupWord& a, const GroupWord& b) {
    return a.key != b.key ? a.key < b.key : a.word.text < b.word.text;
}

// Cheapest first, then alphabetical.
bool Cheaper(const GroupWord& a, const GroupWord& b) {
    return a.cost != b.cost ? a.cost < b.cost : TextBefore(a, b);
}

void AddWords(const std::vector<TFoundWord>& found, std::size_t dialled,
              const TSuggestOptions& options, TRanks ranks, const TTopic* topic,
              std::vector<GroupWord>& words) {
    for (const auto& word : found) {
        if (Usable(word, dialled, options, ranks)) {
            words.push_back(
                {word,
                 WordCost(options.weights, word, dialled, ranks, TopicCloseness(topic, word.text)),
                 phrase::WordSide(word, ranks), TextKey(word.text)});
        }
    }
}

void Unique(std::vector<GroupWord>& words) {
    // Of two at one cost, the first in the file: the same whatever else
    // the list holds.
    std::sort(words.begin(), words.end(), [](const GroupWord& a, const GroupWord& b) {
        if (a.key != b.key || a.word.text != b.word.text) {
            return TextBefore(a, b);
        }
        return a.cost != b.cost ? a.cost < b.cost : a.word.text.data() < b.word.text.data();
    });
    words.erase(std::unique(words.begin(), words.end(),
                            [](const GroupWord& a, const GroupWord& b) {
                                return a.key == b.key && a.word.text == b.word.text;
                            }),
                words.end());
}

bool Among(std::string_view text, const std::vector<std::string_view>& texts) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Words by TextKey, sorted, looked up mostly without reading texts.
using WantedWords = std::vector<std::pair<std::uint64_t, std::string_view>>;

bool Wanted(std::string_view text, std::uint64_t key, const WantedWords& wanted) {
    if (wanted.empty()) {
        return false;
    }
    const auto at = std::lower_bound(wanted.begin(), wanted.end(), std::pair(key, text));
    return at != wanted.end() && at->first == key && at->second == text;
}

// A word that ends the number is a whole suffix by itself, and those of
// one side all meet their neighbours alike: only the best top of each side
// can be kept, in the order the kept lists rank them, and every word a
// collocation may make cheaper (wanted).
void KeepCheapestLast(std::vector<GroupWord>& words, std::size_t top, const WantedWords& wanted) {
    if (words.size() <= top) {
        return;
    }
    std::sort(words.begin(), words.end(),
              [](const GroupWord& a, const GroupWord& b) { return a.side < b.side; });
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

// Last groups of at most this many digits have their words that run past
// the number tabled (LastWords).
constexpr std::size_t kTabledDigits = 3;

// The words that run past the number from one last group, usable, scored
// and each text once, by side and cheapest first within a side.  They are
// the same for every number that ends in the group, and thousands for a
// group of one or two digits: worked out once per group, dictionary and
// scoring, a number takes only the best of each side and the wanted.
struct LastWords {
    std::vector<GroupWord> words;
    std::vector<std::uint32_t> placeInSide;  // of each word
    std::vector<std::uint32_t> byText;       // indices of words, alphabetical
};

void AddSpillWords(TDictionary& dictionary, std::string_view group, const TSuggestOptions& options,
                   TRanks ranks, const TTopic* topic, std::vector<GroupWord>& words) {
    const std::size_t atLeast = kMinSpillWord > group.size() ? kMinSpillWord : 0;
    auto found = dictionary.WordsRunningPast(group, kMaxSpill);
    std::erase_if(found, [&](const TFoundWord& word) { return word.text.size() < atLeast; });
    AddWords(found, group.size(), options, ranks, topic, words);
}

LastWords MakeLastWords(TDictionary& dictionary, std::string_view group,
                        const TSuggestOptions& options, TRanks ranks, const TTopic* topic) {
    std::vector<GroupWord> alphabetical;
    AddSpillWords(dictionary, group, options, ranks, topic, alphabetical);
    Unique(alphabetical);
    std::vector<std::uint32_t> order(alphabetical.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const GroupWord& x = alphabetical[a];
        const GroupWord& y = alphabetical[b];
        return x.side != y.side ? x.side < y.side : Cheaper(x, y);
    });
    LastWords last;
    last.words.reserve(order.size());
    last.placeInSide.reserve(order.size());
    last.byText.resize(order.size());
    std::uint32_t place = 0;
    for (const std::uint32_t k : order) {
        const GroupWord& word = alphabetical[k];
        place = !last.words.empty() && last.words.back().side == word.side ? place + 1 : 0;
        last.byText[k] = static_cast<std::uint32_t>(last.words.size());
        last.words.push_back(word);
        last.placeInSide.push_back(place);
    }
    return last;
}

// What scoring a word depends on besides the word and its group.
struct Scoring {
    std::uint64_t dictionary = 0;  // TDictionary::Serial
    TRankWeights weights;
    const TTopic* topic = nullptr;  // SuggestionTopic keeps each for the process
    std::size_t minWordLength = 0;
    bool operator==(const Scoring&) const = default;
};

// The LastWords of every tabled group, for one scoring, each made when a
// number first ends in its group.  Threads may share it.
class LastWordTable {
  public:
    explicit LastWordTable(const Scoring& scoring) : scoring_(scoring) {}

    [[nodiscard]] const Scoring& Of() const { return scoring_; }

    const LastWords& For(TDictionary& dictionary, std::string_view group,
                         const TSuggestOptions& options, TRanks ranks, const TTopic* topic) {
        // Groups of one, two and three keys, each by its keys counted in base 8.
        std::size_t slot = 0;
        for (std::size_t length = 1; length < group.size(); ++length) {
            slot += std::size_t{1} << (3 * length);
        }
        std::size_t keys = 0;
        for (const char c : group) {
            keys = keys * 8 + static_cast<std::size_t>(c - '2');
        }
        // Each group once; threads wait only for the group they both need.
        auto& last = groups_[slot + keys];
        std::call_once(made_[slot + keys], [&] {
            last = std::make_unique<LastWords>(
                MakeLastWords(dictionary, group, options, ranks, topic));
        });
        return *last;
    }

  private:
    static constexpr std::size_t kGroups = 8 + 64 + 512;
    Scoring scoring_;
    std::array<std::once_flag, kGroups> made_;
    std::array<std::unique_ptr<LastWords>, kGroups> groups_;
};

// Tables kept for a process: a window, a batch or a benchmark scores with
// one or two scorings; tuning tries many, and the oldest table goes.
constexpr std::size_t kLastWordTables = 4;

std::shared_ptr<LastWordTable> LastWordTableFor(const Scoring& scoring) {
    static std::mutex mutex;
    static std::vector<std::shared_ptr<LastWordTable>> tables;
    std::lock_guard lock(mutex);
    for (const auto& table : tables) {
        if (table->Of() == scoring) {
            return table;
        }
    }
    if (tables.size() == kLastWordTables) {
        tables.erase(tables.begin());
    }
    return tables.emplace_back(std::make_shared<LastWordTable>(scoring));
}

bool Tabled(std::string_view group) {
    return group.size() <= kTabledDigits &&
           std::all_of(group.begin(), group.end(), [](char c) { return c >= '2' && c <= '9'; });
}

// The words of a last group's table that KeepCheapestLast may keep: the
// best top of each side and those wanted.
void AddLastWords(const LastWords& last, std::size_t top, const WantedWords& wanted,
                  std::vector<GroupWord>& words) {
    for (std::size_t k = 0; k < last.words.size(); ++k) {
        if (last.placeInSide[k] < top) {
            words.push_back(last.words[k]);
        }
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

bool SpillAllowed(const TSuggestOptions& options, std::size_t digits) {
    switch (options.spill) {
        case TSpill::Always:
            return true;
        case TSpill::Never:
            return false;
        case TSpill::UnlessLocal:
            break;
    }
    return digits > kLocalDigits;
}

// The kept suffixes of one position whose first group has one side.
struct Bucket {
    phrase::TSide side = 0;
    std::vector<Suffix> list;
    // Once the list has been cut back, the last it kept: a suffix no
    // better than that is never among the best.
    bool cut = false;
    Suffix worst;
};

// A suffix and the side its first group shows to the group before it.
struct SidedSuffix {
    Suffix suffix;
    phrase::TSide side = 0;
};

// The best suffixes of one position that start with one word, kept for a
// word before it that makes a collocation with it: the collocation favours
// them alone, so the best of their bucket need not hold them.
struct WordSuffixes {
    std::string_view word;
    std::vector<SidedSuffix> list;
};

// A kept suffix with the pair term of the group before it added.
struct Ranked {
    long cost = 0;
    const Suffix* suffix = nullptr;
};

bool RankedBefore(const Ranked& a, const Ranked& b) {
    return Better(a.cost, *a.suffix, b.cost, *b.suffix);
}

// Which kept suffixes a group may be followed by: all, or, for a word
// whose side marks what follows it, those that start with digits or those
// that do not.
enum class Part { All, Digits, Others };

bool StartsWithDigits(phrase::TSide side) {
    return (side & (phrase::kDigits | phrase::kDigitsToTheEnd)) != 0;
}

// Lists a thread's searches hand on to its next: a search takes a few
// hundred, allocating them again costs more than the search's own work,
// and memory touched by the last search is still in the cache.
template <typename T>
class ListPool {
  public:
    std::vector<T> Take() {
        if (free_.empty()) {
            return {};
        }
        std::vector<T> list = std::move(free_.back());
        free_.pop_back();
        return list;
    }

    // Keeps the list's memory unless it is big or enough are kept.
    void Give(std::vector<T>& list) {
        if (list.capacity() == 0 || list.capacity() > kLargest || free_.size() >= kMostKept) {
            return;
        }
        list.clear();
        free_.push_back(std::move(list));
    }

  private:
    static constexpr std::size_t kLargest = 256;
    static constexpr std::size_t kMostKept = 1024;
    std::vector<std::vector<T>> free_;
};

ListPool<Suffix>& SuffixLists() {
    thread_local ListPool<Suffix> pool;
    return pool;
}

ListPool<Ranked>& RankedLists() {
    thread_local ListPool<Ranked> pool;
    return pool;
}

// The suffixes of one position, by side, and for each side of a group
// before them the best of them with the pair term: the best suffixes that
// follow a group of a given side are among the best of each bucket, since
// the term is the same for a whole bucket.
class Position {
  public:
    std::vector<Bucket> buckets;
    std::vector<WordSuffixes> byWord;

    Position() = default;
    Position(const Position&) = delete;
    Position& operator=(const Position&) = delete;
    ~Position() {
        for (auto& b : buckets) {
            SuffixLists().Give(b.list);
        }
        for (auto& m : merged_) {
            RankedLists().Give(m.ranked);
        }
    }

    std::vector<SidedSuffix>* SuffixesOf(std::string_view word) {
        for (auto& w : byWord) {
            if (w.word == word) {
                return &w.list;
            }
        }
        return nullptr;
    }

    Bucket& BucketOf(phrase::TSide side) {
        for (auto& b : buckets) {
            if (b.side == side) {
                return b;
            }
        }
        buckets.push_back({side, {}, false, {}});
        return buckets.back();
    }

    const std::vector<Ranked>& After(phrase::TSide left, Part part, const TRankWeights& weights,
                                     std::size_t top) {
        // Words of one side come in a row: the last merge asked for with
        // the part is mostly the one asked for again.
        auto& recent = recent_[static_cast<std::size_t>(part)];
        if (recent < merged_.size() && merged_[recent].left == left) {
            return merged_[recent].ranked;
        }
        for (std::size_t k = 0; k < merged_.size(); ++k) {
            if (merged_[k].left == left && merged_[k].part == part) {
                recent = k;
                return merged_[k].ranked;
            }
        }
        recent = merged_.size();
        Merged m{left, part, RankedLists().Take()};
        // Each bucket is sorted and its term the same throughout: the best
        // come from a merge of the buckets' heads.
        struct Head {
            Ranked ranked;
            const std::vector<Suffix>* list;
            std::size_t at;
        };
        const auto worse = [](const Head& a, const Head& b) {
            return RankedBefore(b.ranked, a.ranked);
        };
        std::vector<Head> heads;
        heads.reserve(buckets.size());
        std::size_t available = 0;
        for (const auto& b : buckets) {
            if (b.list.empty() || (part == Part::Digits && !StartsWithDigits(b.side)) ||
                (part == Part::Others && StartsWithDigits(b.side))) {
                continue;
            }
            const auto term = phrase::Pair(weights, left, b.side);
            if (term.pattern == phrase::TPattern::Forbidden) {
                continue;
            }
            heads.push_back({{b.list[0].cost + term.Total(), &b.list[0]}, &b.list, 0});
            available += b.list.size();
        }
        m.ranked.reserve(std::min(available, top));
        std::make_heap(heads.begin(), heads.end(), worse);
        while (!heads.empty() && m.ranked.size() < top) {
            std::pop_heap(heads.begin(), heads.end(), worse);
            Head& head = heads.back();
            m.ranked.push_back(head.ranked);
            const long term = head.ranked.cost - head.ranked.suffix->cost;
            if (++head.at < head.list->size()) {
                const Suffix& next = (*head.list)[head.at];
                head.ranked = {next.cost + term, &next};
                std::push_heap(heads.begin(), heads.end(), worse);
            } else {
                heads.pop_back();
            }
        }
        merged_.push_back(std::move(m));
        return merged_.back().ranked;
    }

  private:
    struct Merged {
        phrase::TSide left;
        Part part;
        std::vector<Ranked> ranked;
    };
    std::vector<Merged> merged_;
    std::array<std::size_t, 3> recent_{SIZE_MAX, SIZE_MAX, SIZE_MAX};  // by Part
};

// Adds the suffix unless the bucket, cut back before, shows that it cannot
// be among the best; whether it did.
bool Offer(Bucket& bucket, const Suffix& suffix, std::size_t top) {
    if (bucket.cut && !Better(suffix, bucket.worst)) {
        return false;
    }
    if (bucket.list.capacity() == 0) {
        bucket.list = SuffixLists().Take();
    }
    if (bucket.list.size() == bucket.list.capacity()) {
        // Most lists take a few dozen; one that takes more grows to the
        // most it holds once that is near.
        const std::size_t most = Slack(top);
        const std::size_t size = bucket.list.size();
        bucket.list.reserve(size == 0          ? std::min<std::size_t>(most, 48)
                            : most <= 4 * size ? most
                                               : 2 * size);
    }
    bucket.list.push_back(suffix);
    if (bucket.list.size() >= Slack(top)) {
        KeepBest(bucket.list, top);
        bucket.cut = true;
        bucket.worst = bucket.list.back();
    }
    return true;
}

// Buckets a position has at most, for the memory estimate: the sides that
// occur in English are a few dozen.
constexpr std::uint64_t kBucketsEstimate = 64;

Suffix PrependRanked(std::string_view group, std::uint64_t groupKey, long cost, std::size_t dialled,
                     const Ranked& rest, bool unwelcome = false) {
    Suffix s = Prepend(group, groupKey, cost, dialled, *rest.suffix);
    s.cost = cost + rest.cost;
    s.unwelcome = s.unwelcome || unwelcome;
    return s;
}

// The best suffixes after a word whose collocations start some of them:
// those the collocation favours, from their own lists, and the best of the
// others, which no collocation changes.
std::vector<Ranked> CollocatedAfter(Position& position, phrase::TSide left,
                                    const std::vector<std::string_view>& seconds,
                                    const TRankWeights& weights, std::size_t top) {
    std::vector<Ranked> ranked;
    for (const auto& r : position.After(left, Part::Others, weights, top)) {
        if (!Among(r.suffix->group, seconds)) {
            ranked.push_back(r);
        }
    }
    for (const auto second : seconds) {
        for (const auto& s : *position.SuffixesOf(second)) {
            const auto term = phrase::WithCollocation(weights, phrase::Pair(weights, left, s.side));
            ranked.push_back({s.suffix.cost + term.Total(), &s.suffix});
        }
    }
    const auto kept = std::min(ranked.size(), top);
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<long>(kept), ranked.end(),
                      RankedBefore);
    ranked.resize(kept);
    return ranked;
}

}  // namespace

std::string TooLongMessage() {
    return "Suggestions take numbers of up to " + std::to_string(kMaxSuggestDigits) + " digits.";
}

std::uint64_t SuggestionMemory(std::size_t digits, std::size_t top) {
    const std::uint64_t perList = Slack(std::max<std::size_t>(top, 1)) + 1;
    return (digits + 1) * kBucketsEstimate * perList * (sizeof(Suffix) + sizeof(Ranked)) +
           top * 2 * (digits + 8);
}

bool IsMemorable(const TSuggestion& suggestion, std::size_t digits) {
    std::size_t longest = 0;
    std::size_t run = 0;
    for (const char c : suggestion.text) {
        run = c >= 'A' && c <= 'Z' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest >= 3 && 2 * suggestion.dialled >= digits;
}

// Best suffixes by position, from the end: the cost adds up over groups and
// over pairs of neighbouring groups, so the best paths from a position
// start with a group followed by one of the best paths after it for that
// group's side.  The paths of a position are kept apart by the side of
// their first group (PhraseCost.h).  A digit group is never followed by
// one, except at a cut.
std::vector<TSuggestion> SuggestPhonewords(TDictionary& dictionary, std::string_view number,
                                           const TSuggestOptions& options,
                                           std::size_t digitsBefore) {
    std::string digits;
    std::vector<bool> cutBefore;  // a cut stands before this digit
    bool dash = false;
    for (const char c : number) {
        if (c == '-') {
            dash = !digits.empty();
            continue;
        }
        digits += c;
        cutBefore.push_back(dash && options.dashes != TTypedDashes::Ignored);
        dash = false;
    }
    cutBefore.push_back(true);  // the end
    if (digits.size() > kMaxSuggestDigits) {
        throw NumberTooLongError();
    }
    const std::size_t n = digits.size();
    const std::size_t top = std::clamp<std::size_t>(options.top, 1, kMaxSuggestTop);
    if (SuggestionMemory(n, top) > options.maxMemory) {
        throw TooManyResults(
            "These suggestions would take more memory than the system can spare now.");
    }
    const bool spill = SpillAllowed(options, digitsBefore + n);
    const TRanks ranks = RanksOf(dictionary);
    const TTopic* topic = SuggestionTopic(options.topics);
    const auto& weights = options.weights;
    TCollocations* const collocations = SuggestionCollocations(dictionary, options);
    // The words of each group, words[i][j - i - 1] for digits i to j.
    std::vector<std::vector<std::vector<GroupWord>>> words(n);
    // Those of a tabled last group that run past the number, by start.
    std::shared_ptr<LastWordTable> table;
    std::vector<const LastWords*> last(n, nullptr);
    // By position, the words that a collocation with a word ending there
    // may make cheaper.
    std::vector<WantedWords> wanted(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j <= n; ++j) {
            if (j > i + 1 && cutBefore[j - 1]) {
                break;  // a group never spans a cut
            }
            const std::string_view group = std::string_view(digits).substr(i, j - i);
            auto& found = words[i].emplace_back();
            AddWords(dictionary.LeveledWordsOf(group), group.size(), options, ranks, topic, found);
            if (j == n && spill && Tabled(group)) {
                if (!table) {
                    table = LastWordTableFor(
                        {dictionary.Serial(), weights, topic, options.minWordLength});
                }
                last[i] = &table->For(dictionary, group, options, ranks, topic);
            } else if (j == n && spill) {
                AddSpillWords(dictionary, group, options, ranks, topic, found);
            }
            Unique(found);
            if (collocations != nullptr && j < n) {
                for (const auto& w : found) {
                    for (const auto second : collocations->SecondsOf(w.word.text)) {
                        wanted[j].emplace_back(TextKey(second), second);
                    }
                }
            }
        }
    }
    for (auto& w : wanted) {
        std::sort(w.begin(), w.end());
        w.erase(std::unique(w.begin(), w.end()), w.end());
    }
    std::vector<Position> at(n + 1);
    for (auto& position : at) {
        position.buckets.reserve(kBucketsEstimate / 2);
    }
    at[n].BucketOf(phrase::kEnd).list.push_back({});
    std::vector<std::string_view> seconds;
    for (std::size_t i = n; i-- > 0;) {
        auto& here = at[i];
        const auto add = [&](phrase::TSide side, const Suffix& suffix) {
            Offer(here.BucketOf(side), suffix, top);
        };
        for (std::size_t j = i + 1; j <= n; ++j) {
            if (j > i + 1 && cutBefore[j - 1]) {
                break;  // a group never spans a cut
            }
            const std::string_view group = std::string_view(digits).substr(i, j - i);
            const std::uint64_t groupKey = TextKey(group);
            const TDigitsPlace place = i == 0   ? TDigitsPlace::Opening
                                       : j == n ? TDigitsPlace::Closing
                                                : TDigitsPlace::Between;
            const long digitsCost = DigitsCost(weights, group.size(), place) + weights.group;
            // Digits stay one group between cuts.
            const Part after = cutBefore[j] ? Part::All : Part::Others;
            const bool lone = j == i + 1 && !phrase::DigitWord(group, ranks).empty();
            for (const auto& rest : at[j].After(phrase::kDigits, after, weights, top)) {
                const bool wordless = rest.suffix->dialled == 0;
                phrase::TSide side = wordless ? phrase::kDigitsToTheEnd : phrase::kDigits;
                if (lone && !rest.suffix->group.empty() && rest.suffix->group[0] > '9') {
                    if (!cutBefore[i]) {
                        continue;  // nothing or a word before it: read as a word
                    }
                    side |= phrase::kLoneDigit;
                }
                add(side, PrependRanked(group, groupKey, digitsCost, 0, rest));
            }
            if (lone && j < n) {
                for (const auto& rest :
                     at[j].After(phrase::kDigitWordSide, Part::Others, weights, top)) {
                    add(phrase::kDigitWordSide,
                        PrependRanked(group, groupKey,
                                      DigitWordCost(weights, place) + weights.group, 0, rest));
                }
            }
            auto& found = words[i][j - i - 1];
            if (j == n) {
                if (last[i] != nullptr) {
                    AddLastWords(*last[i], top, wanted[i], found);
                }
                KeepCheapestLast(found, top, wanted[i]);
            }
            for (const GroupWord& entry : found) {
                // Named, not bound: a lambda below captures them.
                const auto& word = entry.word;
                const auto side = entry.side;
                const long cost = entry.cost + weights.group;
                const bool unwelcome = (word.flags & format::kUnwelcomeFlag) != 0;
                std::vector<SidedSuffix>* own = nullptr;
                if (Wanted(word.text, entry.key, wanted[i])) {
                    here.byWord.push_back({word.text, {}});
                    own = &here.byWord.back().list;
                }
                seconds.clear();
                if (collocations != nullptr && j < n) {
                    for (const auto second : collocations->SecondsOf(word.text)) {
                        if (at[j].SuffixesOf(second) != nullptr) {
                            seconds.push_back(second);
                        }
                    }
                }
                for (const Part part : {Part::Digits, Part::Others}) {
                    const phrase::TSide kept =
                        part == Part::Digits ? side | phrase::kThenDigits : side;
                    auto& bucket = here.BucketOf(kept);
                    // The rests come best first, and so do the suffixes the
                    // word makes of them: once the bucket refuses one, it
                    // refuses those after it, unless the word keeps its own.
                    const auto keep = [&](const Ranked& rest) {
                        const Suffix s = PrependRanked(word.text, entry.key, cost, group.size(),
                                                       rest, unwelcome);
                        const bool taken = Offer(bucket, s, top);
                        if (own != nullptr) {
                            own->push_back({s, kept});
                        }
                        return taken || own != nullptr;
                    };
                    if (part == Part::Others && !seconds.empty()) {
                        for (const auto& rest :
                             CollocatedAfter(at[j], side, seconds, weights, top)) {
                            if (!keep(rest)) {
                                break;
                            }
                        }
                    } else {
                        for (const auto& rest : at[j].After(side, part, weights, top)) {
                            if (!keep(rest)) {
                                break;
                            }
                        }
                    }
                }
            }
        }
        for (auto& b : here.buckets) {
            KeepBest(b.list, top);
        }
        for (auto& w : here.byWord) {
            const auto kept = std::min(w.list.size(), top);
            std::partial_sort(w.list.begin(), w.list.begin() + static_cast<long>(kept),
                              w.list.end(), [](const SidedSuffix& a, const SidedSuffix& b) {
                                  return Better(a.suffix, b.suffix);
                              });
            w.list.resize(kept);
        }
    }
    // The first group has nothing before it; a suggestion holds a word.
    std::vector<Ranked> best;
    for (const auto& b : at[0].buckets) {
        if ((b.side & (phrase::kDigitsToTheEnd | phrase::kEnd)) != 0) {
            continue;
        }
        for (const auto& s : b.list) {
            best.push_back({s.cost, &s});
        }
    }
    std::sort(best.begin(), best.end(), RankedBefore);
    best.resize(std::min(best.size(), top));
    // A word nobody wants is never the first suggestion.
    const auto welcome = std::find_if(best.begin(), best.end(),
                                      [](const Ranked& r) { return !r.suffix->unwelcome; });
    best.erase(best.begin(), welcome);
    std::vector<TSuggestion> suggestions;
    for (const auto& r : best) {
        TSuggestion suggestion;
        suggestion.text = Text(*r.suffix);
        suggestion.letters = r.suffix->letters;
        suggestion.dialled = r.suffix->dialled;
        suggestion.cost = r.suffix->cost;
        suggestions.push_back(std::move(suggestion));
    }
    return suggestions;
}

}  // namespace keyloom
