#include "engine/PhraseCost.h"

#include "base/DictionaryFormat.h"

namespace keyloom::phrase {

namespace wc = wordclass;

wc::Mask PhraseClasses(wc::Mask classes) {
    const wc::Mask closed = classes & wc::kClosed;
    return closed != 0 ? closed : classes;
}

// Only what the patterns read: a word's side keeps its phrase classes
// without adverbs, which no pattern names, so the search keeps fewer kinds
// of suffix apart.
Side WordSide(const TFoundWord& word, TRanks ranks) {
    Side side = PhraseClasses(word.classes) & ~wc::kAdverb;
    const bool listed = (word.flags & format::kReviewedFlag) != 0;
    if (word.name && (listed || ranks != TRanks::Full)) {
        side |= kName;
    }
    const auto text = word.text;
    if (text == "GO" || text == "CALL" || text == "ASK" || text == "GET") {
        side |= kCallVerb;
    }
    if (text.size() <= 2) {
        side |= listed ? kTiny : kShort | kTiny;
    }
    return side;
}

namespace {

// The phrase the two make, whatever the layout.
PairTerm Phrase(const TRankWeights& weights, Side left, Side right) {
    const bool leftDigits = (left & kDigits) != 0;
    const bool rightWordless = (right & (kDigits | kEnd | kDigitsToTheEnd)) != 0;
    if ((left & kShort) != 0 && rightWordless) {
        return {Pattern::Forbidden, kForbidden};
    }
    const wc::Mask r = PhraseClasses(right & kClassBits);
    if (leftDigits) {
        const bool between = (right & kThenDigits) != 0 && (r & wc::kFunction) != 0;
        return between ? PairTerm{Pattern::FunctionBetweenDigits, weights.functionBetweenDigits}
                       : PairTerm{};
    }
    const wc::Mask l = PhraseClasses(left & kClassBits);
    if (rightWordless) {
        return (l & wc::kFunction) != 0 ? PairTerm{Pattern::FunctionLast, weights.functionLast}
                                        : PairTerm{};
    }
    // The best reading of the two words.
    PairTerm best;
    const auto consider = [&](bool applies, Pattern pattern, long cost) {
        if (applies && cost < best.cost) {
            best = {pattern, cost};
        }
    };
    const bool rightNoun = (r & wc::kNoun) != 0 || (right & kName) != 0;
    consider((left & kCallVerb) != 0 && (right & kName) != 0, Pattern::CallName, weights.callName);
    consider((l & wc::kAdjective) && rightNoun, Pattern::AdjectiveNoun, weights.adjectiveNoun);
    consider((l & wc::kDeterminer) && rightNoun, Pattern::DeterminerNoun, weights.determinerNoun);
    consider((l & wc::kVerb) && rightNoun, Pattern::VerbNoun, weights.verbNoun);
    consider((l & wc::kPronoun) && (r & wc::kVerb), Pattern::PronounVerb, weights.pronounVerb);
    consider((l & wc::kAuxiliary) && (r & (wc::kVerb | wc::kPronoun)), Pattern::AuxiliaryVerb,
             weights.auxiliaryVerb);
    consider((l & wc::kConnective) && rightNoun, Pattern::ConnectiveNoun, weights.connectiveNoun);
    consider((l & wc::kNoun || (left & kName)) && rightNoun, Pattern::NounNoun, weights.nounNoun);
    if (best.pattern != Pattern::None) {
        return best;
    }
    if ((l & wc::kClosed) && (r & wc::kClosed)) {
        return {Pattern::TwoFunction, weights.twoFunction};
    }
    if (l == wc::kNoun && r == wc::kVerb) {
        return {Pattern::NounVerb, weights.nounVerb};
    }
    return {};
}

}  // namespace

PairTerm Pair(const TRankWeights& weights, Side left, Side right) {
    PairTerm term = Phrase(weights, left, right);
    if ((right & kEnd) != 0) {
        return term;
    }
    const bool leftDigits = (left & kDigits) != 0;
    const bool rightDigits = (right & (kDigits | kDigitsToTheEnd)) != 0;
    if (leftDigits && !rightDigits && (right & kThenDigits) != 0) {
        term.layout = Pattern::Sandwich;
        term.layoutCost += weights.sandwich;
    }
    if (leftDigits != rightDigits && ((left | right) & kTiny) != 0) {
        term.layout = Pattern::ShortBesideDigits;
        term.layoutCost += weights.shortBesideDigits;
    }
    return term;
}

PairTerm WithCollocation(const TRankWeights& weights, PairTerm term) {
    if (weights.collocation < term.cost) {
        term.pattern = Pattern::Collocation;
        term.cost = weights.collocation;
    }
    return term;
}

std::string_view PatternName(Pattern pattern) {
    switch (pattern) {
        case Pattern::None:
            return "";
        case Pattern::AdjectiveNoun:
            return "adjective + noun";
        case Pattern::VerbNoun:
            return "verb + noun";
        case Pattern::DeterminerNoun:
            return "determiner + noun";
        case Pattern::CallName:
            return "call + name";
        case Pattern::NounNoun:
            return "noun + noun";
        case Pattern::PronounVerb:
            return "pronoun + verb";
        case Pattern::AuxiliaryVerb:
            return "auxiliary + verb";
        case Pattern::ConnectiveNoun:
            return "preposition + noun";
        case Pattern::NounVerb:
            return "noun + verb";
        case Pattern::TwoFunction:
            return "two function words";
        case Pattern::FunctionLast:
            return "function word last";
        case Pattern::FunctionBetweenDigits:
            return "function word between digits";
        case Pattern::Sandwich:
            return "digits on both sides";
        case Pattern::ShortBesideDigits:
            return "short word beside digits";
        case Pattern::Forbidden:
            return "no phrase";
        case Pattern::Collocation:
            return "collocation";
    }
    return "";
}

}  // namespace keyloom::phrase
