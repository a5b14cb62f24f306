#include "engine/WordSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/Keypad.h"

namespace keyloom {
namespace {

struct Slot {
    std::string_view digits;
    std::size_t offset = 0;                                // where the group stands in every result
    const std::vector<std::string_view>* words = nullptr;  // its own, or an equal group's
    std::vector<std::string_view> own;
};

std::string CountText(const std::vector<Slot>& slots) {
    std::uint64_t exact = 1;
    bool overflow = false;
    double log10Count = 0;
    for (const auto& slot : slots) {
        const std::uint64_t k = slot.words->size();
        overflow = overflow || __builtin_mul_overflow(exact, k + 1, &exact);
        log10Count += std::log10(1.0 + static_cast<double>(k));
    }
    if (!overflow) {
        return std::to_string(exact - 1);
    }
    const double exponent = std::floor(log10Count);
    char text[64];
    std::snprintf(text, sizeof text, "about %.1fe%.0f", std::pow(10.0, log10Count - exponent),
                  exponent);
    return text;
}

[[noreturn]] void RefuseTooMany(const std::vector<Slot>& slots) {
    throw TooManyResults(
        "This number would give " + CountText(slots) +
        " phonewords, too many to list. Split it into fewer groups and try again.");
}

// The text of bytes [begin, end) of the results for every choice of the
// groups that stand there, in the order a depth-first expansion meets
// them: the first group slowest, digits before words, words in record
// order.  A word is as long as its digits, so a choice changes the text
// only where its group stands.
struct Table {
    std::string texts;
    std::vector<std::uint32_t> letters;
};

Table Choices(const std::vector<const Slot*>& groups, std::string_view allDigits, std::size_t begin,
              std::size_t end, std::size_t count) {
    Table table;
    std::string current(allDigits.substr(begin, end - begin));
    table.texts.reserve(count * current.size());
    table.letters.reserve(count);
    std::vector<std::size_t> choice(groups.size(), 0);  // 0: digits, w: word w-1
    std::uint32_t letters = 0;
    while (true) {
        table.texts += current;
        table.letters.push_back(letters);
        // Next choice, last group fastest, as an odometer.
        std::size_t g = groups.size();
        for (; g > 0; --g) {
            const Slot& slot = *groups[g - 1];
            auto& c = choice[g - 1];
            const auto size = static_cast<std::uint32_t>(slot.digits.size());
            letters += c == 0 ? size : 0;
            c = c < slot.words->size() ? c + 1 : 0;
            letters -= c == 0 ? size : 0;
            const std::string_view replacement = c == 0 ? slot.digits : (*slot.words)[c - 1];
            current.replace(slot.offset - begin, replacement.size(), replacement);
            if (c != 0) {
                break;
            }
        }
        if (g == 0) {
            return table;
        }
    }
}

// Every pair but the all-digits one (pair 0), in expansion order, then the
// program's quicksort on their letter counts.
template <typename Letter>
std::vector<std::uint32_t> SortedPairs(const Table& heads, const Table& tails, std::size_t count) {
    std::vector<Letter> letters(count);
    std::vector<std::uint32_t> pairs(count);
    std::size_t i = 0;
    const auto tailCount = static_cast<std::uint32_t>(tails.letters.size());
    for (std::uint32_t h = 0; h < heads.letters.size(); ++h) {
        for (std::uint32_t t = h == 0 ? 1 : 0; t < tailCount; ++t, ++i) {
            letters[i] = static_cast<Letter>(heads.letters[h] + tails.letters[t]);
            pairs[i] = h * tailCount + t;
        }
    }
    SortByLetterCount(letters, pairs);
    return pairs;
}

}  // namespace

TResultList::TResultList(std::size_t width, std::string slots, std::vector<std::uint32_t> order) {
    auto data = std::make_shared<Storage>();
    data->headWidth = width;
    data->heads = std::move(slots);
    data->order = std::move(order);
    data_ = std::move(data);
}

std::string TResultList::operator[](std::size_t i) const {
    std::string text(Width(), '\0');
    CopyTo(i, text.data());
    return text;
}

std::vector<std::string> TResultList::ToStrings() const {
    std::vector<std::string> texts;
    texts.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) {
        texts.push_back((*this)[i]);
    }
    return texts;
}

std::string TResultList::Joined() const {
    if (empty()) {
        return {};
    }
    const std::size_t width = Width();
    std::string text(size() * (width + 1) - 1, '\n');
    for (std::size_t i = 0; i < size(); ++i) {
        CopyTo(i, text.data() + i * (width + 1));
    }
    return text;
}

TResultList SearchWords(TDictionary& dictionary, std::string_view number,
                        std::uint64_t maxResults) {
    // The number cut at its dashes, a final empty piece opening no group.
    // Each distinct group's words are asked of the dictionary once; the
    // slots are reserved in full, so the lists stay where they point.
    const std::size_t most =
        static_cast<std::size_t>(std::count(number.begin(), number.end(), '-')) + 1;
    std::unordered_map<std::string_view, std::size_t> seen;  // for numbers of many groups
    constexpr std::size_t kFew = 16;
    std::vector<Slot> slots;
    slots.reserve(most);
    std::string allDigits;
    for (std::string_view rest = number; !rest.empty();) {
        const auto dash = rest.find('-');
        Slot& slot = slots.emplace_back();
        slot.digits = rest.substr(0, dash);
        rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
        if (most <= kFew) {
            for (std::size_t s = 0; s + 1 < slots.size() && !slot.words; ++s) {
                slot.words = slots[s].digits == slot.digits ? slots[s].words : nullptr;
            }
        } else if (const auto [entry, fresh] = seen.try_emplace(slot.digits, slots.size() - 1);
                   !fresh) {
            slot.words = slots[entry->second].words;
        }
        if (!slot.words) {
            slot.own = dictionary.WordsOf(slot.digits);
            slot.words = &slot.own;
        }
        if (!allDigits.empty()) {
            allDigits += '-';
        }
        slot.offset = allDigits.size();
        allDigits += slot.digits;
    }
    const std::size_t width = allDigits.size();

    // Count before building anything: (1 + k1) ... (1 + kn) - 1.
    const std::uint64_t maxCount = std::min(maxResults, kMaxListedResults);
    std::vector<const Slot*> active;
    std::uint64_t combinations = 1;
    std::uint64_t mostLetters = 0;
    for (const auto& slot : slots) {
        const std::uint64_t k = slot.words->size();
        if (k == 0) {
            continue;
        }
        active.push_back(&slot);
        if (combinations > (maxCount + 1) / (k + 1)) {
            RefuseTooMany(slots);
        }
        combinations *= k + 1;
        mostLetters += slot.digits.size();
    }
    const std::uint64_t count = combinations - 1;
    if (count > maxCount) {
        RefuseTooMany(slots);
    }
    if (count == 0) {
        return {};
    }

    // Split the groups where the two tables take the least memory.
    std::size_t split = 0;
    std::uint64_t best = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t headCount = 1;
    for (std::size_t s = 0; s <= active.size(); ++s) {
        if (s > 0) {
            headCount *= active[s - 1]->words->size() + 1;
        }
        const std::size_t at = s < active.size() ? active[s]->offset : width;
        const std::uint64_t cost = headCount * at + combinations / headCount * (width - at);
        if (cost < best) {
            best = cost;
            split = s;
        }
    }
    const std::size_t at = split < active.size() ? active[split]->offset : width;
    const std::vector<const Slot*> headGroups(active.begin(), active.begin() + split);
    const std::vector<const Slot*> tailGroups(active.begin() + split, active.end());
    std::uint64_t heads = 1;
    for (const auto* slot : headGroups) {
        heads *= slot->words->size() + 1;
    }
    Table head = Choices(headGroups, allDigits, 0, at, heads);
    Table tail = Choices(tailGroups, allDigits, at, width, combinations / heads);

    auto data = std::make_shared<TResultList::Storage>();
    data->headWidth = at;
    data->tailWidth = width - at;
    data->tailCount = static_cast<std::uint32_t>(tail.letters.size());
    data->order = mostLetters <= 0xFF     ? SortedPairs<std::uint8_t>(head, tail, count)
                  : mostLetters <= 0xFFFF ? SortedPairs<std::uint16_t>(head, tail, count)
                                          : SortedPairs<std::uint32_t>(head, tail, count);
    data->heads = std::move(head.texts);
    data->tails = std::move(tail.texts);
    return TResultList(std::move(data));
}

}  // namespace keyloom
