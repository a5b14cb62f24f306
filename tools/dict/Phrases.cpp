#include "tools/dict/Phrases.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "base/KeypadTable.h"
#include "base/ReplaceFile.h"
#include "dictionary/Collocations.h"
#include "dictionary/Dictionary.h"
#include "tools/dict/SuggestionWords.h"
#include "tools/dict/WordClasses.h"

namespace keyloom::wordlist {

namespace {

bool IsLowerLetters(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (auto& c : upper) {
        c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

std::vector<std::string> WordNetCollocations(wordnet::TWordNet& wordnet,
                                             const std::function<bool(std::string_view)>& keep) {
    std::vector<std::string> pairs;
    for (const auto pos : wordnet::kPartsOfSpeech) {
        wordnet.ForEachLemma(pos, [&](std::string_view lemma) {
            const auto cut = lemma.find('_');
            if (cut == std::string_view::npos) {
                return;
            }
            const auto first = lemma.substr(0, cut);
            const auto second = lemma.substr(cut + 1);
            if (!IsLowerLetters(first) || !IsLowerLetters(second)) {
                return;  // three words, digits, hyphens, apostrophes
            }
            auto a = Upper(first);
            auto b = Upper(second);
            if (keep && (!keep(a) || !keep(b))) {
                return;
            }
            pairs.push_back(a + ' ' + b);
        });
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

std::string EncodeCollocations(const std::vector<std::string>& pairs, std::string_view source,
                               const std::vector<format::TLeveledWord>& words) {
    std::string text(kCollocationFileHeader);
    text +=
        ": two words that make one unit, \"FIRST SECOND\" a line, sorted; before them the "
        "words only suggestions use, \"+WORD LEVEL NAME FREQUENCY CLASSES FLAGS\".\n# ";
    for (const char c : source) {
        text += c == '\n' || c == '\r' ? ' ' : c;
    }
    text += '\n';
    for (const auto& w : words) {
        text += '+' + w.word + ' ' + std::to_string(w.level) + ' ' + (w.name ? "1 " : "0 ") +
                std::to_string(w.frequency) + ' ' + std::to_string(w.classes) + ' ' +
                std::to_string(w.flags) + '\n';
    }
    for (const auto& pair : pairs) {
        text += pair;
        text += '\n';
    }
    return text;
}

void WritePhrases(const TPhrasesOptions& options, std::ostream& out) {
    wordnet::TWordNet wordnet(options.wordnet);
    std::string source = "From WordNet in " + options.wordnet;
    std::function<bool(std::string_view)> keep;
    TDictionary dictionary;
    std::vector<format::TLeveledWord> words;
    if (options.dictionary) {
        dictionary.Open(*options.dictionary);
        dictionary.LoadWords();
        keep = [&](std::string_view word) {
            const auto words = dictionary.WordsOf(LettersToDigits(word));
            return std::find(words.begin(), words.end(), word) != words.end();
        };
        source += ", the pairs of words of " + *options.dictionary;
        const TWordClasses classes(wordnet);
        words = MissingBrands(keep, [&](std::string_view word) { return classes.Of(word); });
        auto spellings = AdSpellings(AdSpellingsText(), keep, [&](std::string_view word) {
            std::optional<format::TLeveledWord> record;
            for (const auto& found : dictionary.LeveledWordsOf(LettersToDigits(word))) {
                if (found.text == word) {
                    record =
                        format::TLeveledWord{std::string(found.text), found.level,   found.name,
                                             found.frequency,         found.classes, found.flags};
                }
            }
            return record;
        });
        words.insert(words.end(), std::make_move_iterator(spellings.begin()),
                     std::make_move_iterator(spellings.end()));
        std::sort(words.begin(), words.end(),
                  [](const auto& a, const auto& b) { return a.word < b.word; });
        source += "; the listed brands and advertising spellings it lacks";
        if (options.scowlFolder) {
            auto contractions =
                ScowlContractions(*options.scowlFolder, options.variety, options.maxLevel, keep);
            words.insert(words.end(), std::make_move_iterator(contractions.begin()),
                         std::make_move_iterator(contractions.end()));
            std::sort(words.begin(), words.end(),
                      [](const auto& a, const auto& b) { return a.word < b.word; });
            source += " and the contractions of SCOWL " + options.variety + " to level " +
                      std::to_string(options.maxLevel) + " in " + *options.scowlFolder;
        }
    }
    const auto pairs = WordNetCollocations(wordnet, keep);
    ReplaceFile(options.output, EncodeCollocations(pairs, source, words));
    out << "Wrote " << pairs.size() << " pairs and " << words.size() << " suggestion-only words to "
        << options.output << '\n';
}

}  // namespace keyloom::wordlist
