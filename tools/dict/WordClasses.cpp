#include "tools/dict/WordClasses.h"

#include <algorithm>

namespace keyloom::wordlist {

namespace {

constexpr wordclass::TMask kBitOf[] = {wordclass::kNoun, wordclass::kVerb, wordclass::kAdjective,
                                       wordclass::kAdverb};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Fewer tagged uses than this say too little to leave a class out...
constexpr std::uint32_t kTaggedEnough = 10;
// ...and with enough, a class is kept when its senses hold at least this
// share of them, in percent.
constexpr std::uint32_t kUseShare = 10;

}  // namespace

std::map<std::string, wordclass::TMask> ParseClosedClasses(std::string_view text) {
    std::map<std::string, wordclass::TMask> words;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        auto line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) {
            continue;
        }
        const auto where = "Line " + std::to_string(number) + " of the closed-class list";
        const auto colon = line.find(':');
        const auto bit = colon == std::string_view::npos
                             ? std::nullopt
                             : wordclass::ClosedClassByName(Trim(line.substr(0, colon)));
        if (!bit) {
            throw Exception(where + " does not start with a known class and a colon.");
        }
        auto rest = line.substr(colon + 1);
        while (!(rest = Trim(rest)).empty()) {
            const auto space = std::min(rest.find_first_of(" \t"), rest.size());
            const auto word = rest.substr(0, space);
            rest.remove_prefix(space);
            if (!std::all_of(word.begin(), word.end(),
                             [](char c) { return c >= 'A' && c <= 'Z'; })) {
                throw Exception(where + " holds \"" + std::string(word) +
                                "\", not a word of the letters A-Z.");
            }
            words[std::string(word)] |= *bit;
        }
    }
    return words;
}

TWordClasses::TWordClasses(wordnet::TWordNet& wordnet, std::string_view closedClasses)
    : closed_(ParseClosedClasses(closedClasses)) {
    for (const auto pos : wordnet::kPartsOfSpeech) {
        const auto i = static_cast<std::size_t>(pos);
        wordnet.ForEachLemma(pos, [&](std::string_view lemma) { lemmas_[i].emplace(lemma); });
        wordnet.ForEachException(pos,
                                 [&](std::string_view form, const std::vector<std::string>& bases) {
                                     auto& known = exceptions_[i][std::string(form)];
                                     known.insert(known.end(), bases.begin(), bases.end());
                                 });
    }
    wordnet.ForEachTaggedCount(
        [&](std::string_view lemma, wordnet::TPartOfSpeech pos, std::uint32_t count) {
            tagged_[std::string(lemma)][static_cast<std::size_t>(pos)] += count;
        });
}

std::string TWordClasses::LemmaOf(std::string_view word, wordnet::TPartOfSpeech pos) const {
    const auto& lemmas = lemmas_[static_cast<std::size_t>(pos)];
    std::string key(word);
    if (lemmas.contains(key)) {
        return key;
    }
    const auto& exceptions = exceptions_[static_cast<std::size_t>(pos)];
    if (const auto found = exceptions.find(key); found != exceptions.end()) {
        for (const auto& base : found->second) {
            if (lemmas.contains(base)) {
                return base;
            }
        }
    }
    for (auto& form : wordnet::DetachmentCandidates(word, pos)) {
        if (lemmas.contains(form)) {
            return std::move(form);
        }
    }
    return {};
}

wordclass::TMask TWordClasses::Of(std::string_view word) const {
    auto key = wordnet::LemmaKey(word);
    wordclass::TMask mask = wordclass::kNone;
    std::array<std::uint32_t, 4> uses{};
    for (const auto pos : wordnet::kPartsOfSpeech) {
        const auto i = static_cast<std::size_t>(pos);
        const auto lemma = LemmaOf(key, pos);
        if (lemma.empty()) {
            continue;
        }
        mask |= kBitOf[i];
        if (const auto found = tagged_.find(lemma); found != tagged_.end()) {
            uses[i] = found->second[i];
        }
    }
    std::uint32_t total = 0;
    for (const auto n : uses) {
        total += n;
    }
    if (total >= kTaggedEnough) {
        for (std::size_t i = 0; i < uses.size(); ++i) {
            if (100 * uses[i] < kUseShare * total) {
                mask &= static_cast<wordclass::TMask>(~kBitOf[i]);
            }
        }
    }
    for (auto& c : key) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    if (const auto found = closed_.find(key); found != closed_.end()) {
        mask |= found->second;
    }
    return mask;
}

}  // namespace keyloom::wordlist
