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
}

bool TWordClasses::IsLemmaOf(std::string_view word, wordnet::TPartOfSpeech pos) const {
    const auto& lemmas = lemmas_[static_cast<std::size_t>(pos)];
    const std::string key(word);
    if (lemmas.contains(key)) {
        return true;
    }
    const auto& exceptions = exceptions_[static_cast<std::size_t>(pos)];
    if (const auto found = exceptions.find(key); found != exceptions.end()) {
        for (const auto& base : found->second) {
            if (lemmas.contains(base)) {
                return true;
            }
        }
    }
    for (const auto& form : wordnet::DetachmentCandidates(word, pos)) {
        if (lemmas.contains(form)) {
            return true;
        }
    }
    return false;
}

bool TWordClasses::IsIrregularVerbForm(std::string_view word) const {
    const auto verb = static_cast<std::size_t>(wordnet::TPartOfSpeech::Verb);
    const auto key = wordnet::LemmaKey(word);
    if (lemmas_[verb].contains(key)) {
        return false;
    }
    const auto found = exceptions_[verb].find(key);
    return found != exceptions_[verb].end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&](const std::string& base) { return base != key; });
}

wordclass::TMask TWordClasses::Of(std::string_view word) const {
    auto key = wordnet::LemmaKey(word);
    wordclass::TMask mask = wordclass::kNone;
    for (const auto pos : wordnet::kPartsOfSpeech) {
        if (IsLemmaOf(key, pos)) {
            mask |= kBitOf[static_cast<std::size_t>(pos)];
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
