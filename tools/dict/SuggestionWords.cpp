#include "tools/dict/SuggestionWords.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "base/Exception.h"
#include "tools/dict/ListFile.h"
#include "tools/dict/Offensive.h"
#include "tools/dict/ReviewedLists.h"
#include "tools/dict/Scowl.h"
#include "tools/dict/WordClasses.h"

namespace keyloom::wordlist {

// Generated from the data files.
std::string_view KnownAbbreviationsText();
std::string_view LeftOutContractionsText();

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (auto& c : upper) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return upper;
}

bool IsLetters(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// The words whose 's is "is" or "has" rather than a possessive: pronouns
// that stand as a subject, and the adverbs that open a question or point.
bool TakesIs(const std::string& host) {
    static const std::vector<std::string> hosts = {"HE",   "SHE",   "IT",    "THAT", "WHAT", "WHO",
                                                   "HERE", "THERE", "WHERE", "HOW",  "WHEN", "WHY"};
    return std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

// The classes of a function word of the closed-class list; kNone for any
// other word.
wordclass::TMask ClosedClassesOf(const std::string& word) {
    static const auto closed = ParseClosedClasses(ClosedClassList());
    const auto found = closed.find(word);
    return found == closed.end() ? wordclass::kNone : found->second;
}

// SUBTLEX-US counts a contraction as its two pieces; where the table lacks
// a piece (VE, HADN), the word the piece stands for is counted instead.
std::uint8_t PieceFrequency(const TFrequencyTable& frequencies, const std::string& piece,
                            bool clitic) {
    if (const auto byte = frequencies.ByteOf(piece); byte != 0) {
        return byte;
    }
    static const std::map<std::string, std::string> full = {
        {"T", "NOT"},   {"S", "IS"},    {"RE", "ARE"}, {"VE", "HAVE"},
        {"LL", "WILL"}, {"D", "WOULD"}, {"M", "AM"}};
    if (clitic) {
        const auto found = full.find(piece);
        return found == full.end() ? 0 : frequencies.ByteOf(found->second);
    }
    return piece.ends_with('N') ? frequencies.ByteOf(piece.substr(0, piece.size() - 1)) : 0;
}

}  // namespace

TContraction ReadContraction(std::string_view line, std::uint8_t level,
                             const TFrequencyTable& frequencies, const TIsWord& isWord) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const auto apostrophe = line.find('\'');
    TContraction result;
    if (apostrophe == std::string_view::npos) {
        return result;
    }
    const auto host = Upper(line.substr(0, apostrophe));
    const auto clitic = Upper(line.substr(apostrophe + 1));
    if (!IsLetters(host) || !IsLetters(clitic)) {
        return result;
    }
    wordclass::TMask classes = wordclass::kAuxiliary;
    if (clitic == "T" && host.back() == 'N') {
        // N'T: an auxiliary with its negation (DON'T, CAN'T, ISN'T).
    } else if (clitic == "S" ? TakesIs(host)
                             : (clitic == "RE" || clitic == "VE" || clitic == "LL" ||
                                clitic == "D" || clitic == "M") &&
                                   (ClosedClassesOf(host) &
                                    (wordclass::kPronoun | wordclass::kAuxiliary)) != 0) {
        // YOU'RE, I'M, WOULD'VE, THAT'S: the pronoun stays one.
        classes |= ClosedClassesOf(host) & wordclass::kPronoun;
    } else {
        // A possessive (ALL'S, ANYBODY'S), Y'ALL, O'CLOCK, MA'AM, NE'ER.
        return result;
    }
    const auto folded = host + clitic;
    static const auto leftOut = ListWords(LeftOutContractionsText());
    if (isWord && isWord(folded)) {
        result.verdict = TContractionVerdict::AlreadyAWord;
    } else if (IsOffensive(folded)) {
        result.verdict = TContractionVerdict::Offensive;
    } else if (leftOut.contains(folded)) {
        result.verdict = TContractionVerdict::LeftOut;
    } else {
        result.verdict = TContractionVerdict::Kept;
    }
    result.word.word = folded;
    result.word.level = level;
    result.word.frequency = std::min(PieceFrequency(frequencies, host, false),
                                     PieceFrequency(frequencies, clitic, true));
    result.word.classes = classes;
    result.word.flags = ReviewedFlags(folded);
    return result;
}

std::vector<format::TLeveledWord> ScowlContractions(const std::filesystem::path& folder,
                                                    const std::string& variety, int maxLevel,
                                                    const TIsWord& isWord) {
    // The 's forms (THAT'S, WHAT'S) stand in the word lists, the others in
    // the contraction lists.
    std::map<std::string, format::TLeveledWord> kept;
    for (const auto& file : ScowlFiles(folder, variety, {"contractions", "words"})) {
        if (file.level > maxLevel) {
            continue;
        }
        const auto level = static_cast<std::uint8_t>(file.level);
        std::istringstream list(ReadListFile(file.path.string(), true));
        for (std::string line; std::getline(list, line);) {
            if (line.find('\'') == std::string::npos) {
                continue;
            }
            auto c = ReadContraction(line, level, TFrequencyTable::Builtin(), isWord);
            if (c.verdict != TContractionVerdict::Kept) {
                continue;
            }
            const auto [at, added] = kept.try_emplace(c.word.word, c.word);
            at->second.level = std::min(at->second.level, level);
        }
    }
    std::vector<format::TLeveledWord> words;
    words.reserve(kept.size());
    for (auto& [word, entry] : kept) {
        words.push_back(std::move(entry));
    }
    return words;
}

std::vector<format::TLeveledWord> MissingBrands(
    const TIsWord& isWord, const std::function<wordclass::TMask(std::string_view)>& classes) {
    // Only the list's last section: its other entries are SCOWL's, and one
    // the dictionary lacks was left out by its levels.
    const auto text = KnownAbbreviationsText();
    const auto section = text.find(kNotInScowlSection);
    const auto listed =
        ListWords(section == std::string_view::npos ? std::string_view{} : text.substr(section));
    std::vector<format::TLeveledWord> words;
    for (const auto& word : listed) {
        if (isWord && isWord(word)) {
            continue;
        }
        format::TLeveledWord brand;
        brand.word = word;
        brand.name = true;
        brand.frequency = TFrequencyTable::Builtin().ByteOf(word);
        brand.classes = classes ? classes(word) : wordclass::kNone;
        brand.flags = ReviewedFlags(word);
        words.push_back(std::move(brand));
    }
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.word < b.word; });
    return words;
}

std::vector<format::TLeveledWord> AdSpellings(std::string_view listText, const TIsWord& isWord,
                                              const TLookUpWord& standsFor) {
    std::vector<format::TLeveledWord> words;
    std::istringstream list{std::string(listText)};
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const auto tab = line.find('\t');
        const auto second = tab == std::string::npos ? tab : line.find('\t', tab + 1);
        const auto word = Upper(line.substr(0, tab));
        const auto meant = Upper(tab == std::string::npos ? std::string{}
                                                          : line.substr(tab + 1, second - tab - 1));
        if (!IsLetters(word) || !IsLetters(meant) || second == std::string::npos) {
            throw Exception("The list of advertising spellings has a malformed line \"" + line +
                            "\".");
        }
        if ((isWord && isWord(word)) || IsOffensive(word)) {
            continue;
        }
        const auto record = standsFor ? standsFor(meant) : std::nullopt;
        if (!record) {
            continue;
        }
        format::TLeveledWord spelling;
        spelling.word = word;
        spelling.level = record->level;
        spelling.frequency = std::min(record->frequency, kAdSpellingMaxFrequency);
        spelling.classes = record->classes;
        // On a reviewed list, so the suggestions may take a short one (EZ)
        // as they take a listed abbreviation.
        spelling.flags = ReviewedFlags(word) | format::kReviewedFlag;
        words.push_back(std::move(spelling));
    }
    std::sort(words.begin(), words.end(),
              [](const auto& a, const auto& b) { return a.word < b.word; });
    return words;
}

}  // namespace keyloom::wordlist
