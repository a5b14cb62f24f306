#include "WordSearch.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <unordered_map>

#include "Keypad.h"

namespace keyloom {
namespace {

// The number cut at its dashes; a final empty piece opens no group.
std::vector<std::string_view> SplitGroups(std::string_view number) {
    std::vector<std::string_view> groups;
    while (!number.empty()) {
        const auto dash = number.find('-');
        groups.push_back(number.substr(0, dash));
        number = dash == std::string_view::npos ? std::string_view{} : number.substr(dash + 1);
    }
    return groups;
}

struct Slot {
    std::string_view digits;
    std::size_t offset = 0;  // where the group stands in every result
    const std::vector<std::string_view>* words = nullptr;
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
    throw Exception("This number would give " + CountText(slots) +
                    " phonewords, too many to list. Split it into fewer groups and try again.");
}

}  // namespace

TResultList::TResultList(std::size_t width, std::string buffer, std::vector<std::uint32_t> order)
    : width_(width), buffer_(std::move(buffer)), order_(std::move(order)) {}

std::vector<std::string> TResultList::ToStrings() const {
    std::vector<std::string> texts;
    texts.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) {
        texts.emplace_back((*this)[i]);
    }
    return texts;
}

std::string TResultList::Joined() const {
    std::string text;
    if (empty()) {
        return text;
    }
    text.reserve(size() * (width_ + 1));
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += (*this)[i];
    }
    return text;
}

// Every choice of digits or a word per group, in the order a depth-first
// expansion meets them (first group slowest, digits before words, words in
// record order), less the all-digits one; then sorted.  Each choice changes
// a result only where its group stands, since a word is as long as its
// digits: so results are written into one buffer of fixed-width slots.
TResultList SearchWords(TDictionary& dictionary, std::string_view number,
                        std::uint64_t maxResultBytes) {
    const auto groups = SplitGroups(number);

    std::unordered_map<std::string_view, std::vector<std::string_view>> wordsOf;
    std::vector<Slot> slots;
    std::string allDigits;
    for (const auto group : groups) {
        if (!allDigits.empty()) {
            allDigits += '-';
        }
        auto [entry, fresh] = wordsOf.try_emplace(group);
        if (fresh) {
            entry->second = dictionary.WordsOf(group);
        }
        slots.push_back({group, allDigits.size(), &entry->second});
        allDigits += group;
    }
    const std::size_t width = allDigits.size();

    // Count before building anything: (1 + k1) ... (1 + kn) - 1.
    std::vector<std::size_t> active;
    const std::uint64_t slotBytes = width + 2 * sizeof(std::uint32_t);
    const std::uint64_t maxCount = maxResultBytes / slotBytes;
    std::uint64_t combinations = 1;
    for (std::size_t g = 0; g < slots.size(); ++g) {
        const std::uint64_t k = slots[g].words->size();
        if (k == 0) {
            continue;
        }
        active.push_back(g);
        if (combinations > (maxCount + 1) / (k + 1)) {
            RefuseTooMany(slots);
        }
        combinations *= k + 1;
    }
    const std::uint64_t count = combinations - 1;
    if (count > maxCount) {
        RefuseTooMany(slots);
    }
    if (count == 0) {
        return {};
    }

    std::string buffer;
    buffer.reserve(count * width);
    std::vector<std::uint32_t> letters;
    letters.reserve(count);
    std::vector<std::size_t> choice(active.size(), 0);  // 0: digits, w: word w-1
    std::string current = allDigits;
    std::uint32_t currentLetters = 0;
    while (true) {
        // Next choice, last group fastest, as an odometer.
        std::size_t a = active.size();
        while (a > 0) {
            const Slot& slot = slots[active[a - 1]];
            auto& c = choice[a - 1];
            const std::string_view replacement =
                c < slot.words->size() ? (*slot.words)[c] : slot.digits;
            if (c == 0) {
                currentLetters += static_cast<std::uint32_t>(slot.digits.size());
            }
            c = c < slot.words->size() ? c + 1 : 0;
            if (c == 0) {
                currentLetters -= static_cast<std::uint32_t>(slot.digits.size());
            }
            current.replace(slot.offset, replacement.size(), replacement);
            if (c != 0) {
                break;
            }
            --a;
        }
        if (a == 0) {
            break;
        }
        buffer += current;
        letters.push_back(currentLetters);
    }

    std::vector<std::uint32_t> order(letters.size());
    std::iota(order.begin(), order.end(), 0u);
    SortByLetterCount(letters, order);
    return TResultList(width, std::move(buffer), std::move(order));
}

}  // namespace keyloom
