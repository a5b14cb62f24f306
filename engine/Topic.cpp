#include "engine/Topic.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <unordered_set>

namespace keyloom {

namespace {

using wordnet::TPartOfSpeech;
using wordnet::TRelation;

// Words of definitions that say nothing of a topic: function words and the
// vocabulary definitions are written in.
const std::unordered_set<std::string_view>& StopWords() {
    static const std::unordered_set<std::string_view> words = {
        "about",      "above",      "after",   "again",     "against", "all",      "also",
        "although",   "among",      "and",     "another",   "any",     "anything", "are",
        "around",     "as",         "at",      "be",        "because", "been",     "before",
        "being",      "between",    "both",    "but",       "by",      "can",      "certain",
        "could",      "did",        "does",    "done",      "down",    "during",   "each",
        "especially", "etc",        "even",    "every",     "for",     "form",     "forms",
        "from",       "further",    "genus",   "given",     "had",     "has",      "have",
        "having",     "her",        "his",     "how",       "into",    "its",      "itself",
        "just",       "kind",       "kinds",   "large",     "less",    "like",     "made",
        "make",       "makes",      "making",  "many",      "may",     "more",     "most",
        "much",       "must",       "not",     "now",       "often",   "one",      "ones",
        "only",       "other",      "others",  "out",       "over",    "own",      "part",
        "parts",      "particular", "person",  "place",     "same",    "several",  "should",
        "small",      "some",       "someone", "something", "such",    "than",     "that",
        "the",        "their",      "them",    "then",      "there",   "these",    "they",
        "thing",      "things",     "this",    "those",     "through", "thus",     "together",
        "too",        "two",        "type",    "types",     "under",   "until",    "upon",
        "use",        "used",       "uses",    "using",     "usually", "various",  "very",
        "was",        "way",        "were",    "what",      "when",    "where",    "which",
        "while",      "who",        "whom",    "whose",     "will",    "with",     "within",
        "without",    "would",      "you",     "your"};
    return words;
}

bool IsStopWord(std::string_view lower) {
    return lower.size() < 3 || StopWords().contains(lower);
}

// The runs of letters of a text, lower case.
std::vector<std::string> LetterWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += static_cast<char>(c | 0x20);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// A gloss's definition, without the examples that follow it.
std::string_view Definition(std::string_view gloss) {
    return gloss.substr(0, gloss.find_first_of(";\""));
}

// Links from the topic's own synsets: every relation of meaning.
bool FollowFromOwn(TRelation relation) {
    return relation != TRelation::Antonym && relation != TRelation::Other;
}

// Links one step out: only those that stay as particular as the topic;
// hypernyms, holonyms and domains would climb to the general.
bool FollowFromRelated(TRelation relation) {
    switch (relation) {
        case TRelation::Hyponym:
        case TRelation::Meronym:
        case TRelation::DerivationallyRelated:
        case TRelation::Pertainym:
        case TRelation::SimilarTo:
        case TRelation::Participle:
            return true;
        default:
            return false;
    }
}

TTopicGrade Further(TTopicGrade grade) {
    return grade == TTopicGrade::Far ? TTopicGrade::Far
                                     : static_cast<TTopicGrade>(static_cast<int>(grade) + 1);
}

using Node = std::pair<TPartOfSpeech, std::uint32_t>;

class Builder {
  public:
    Builder(wordnet::TSynsetSource& wordnet, const TTopicLimits& limits)
        : wordnet_(wordnet), limits_(limits) {}

    TTopic Build(const std::vector<std::string>& topicWords) {
        for (const auto& word : topicWords) {
            AddTopicWord(word);
        }
        for (const auto grade : {TTopicGrade::Own, TTopicGrade::Related, TTopicGrade::Near}) {
            // The queue of the next grade grows while this one is read.
            auto& queue = queues_[static_cast<std::size_t>(grade)];
            for (std::size_t i = 0; i < queue.size(); ++i) {
                Expand(queue[i], grade);
            }
        }
        AddDefinitionsNamingTheTopic();
        AddDefinitionWords();
        return std::move(topic_);
    }

  private:
    void Add(std::string_view word, TTopicGrade grade) {
        topic_.Add(word, grade, limits_.maxWords);
    }

    // A lemma as words: HOT_TUB gives HOT and TUB a step further, as a
    // phoneword holds words one by one.
    void AddLemma(std::string_view lemma, TTopicGrade grade) {
        const auto words = LetterWords(lemma);
        if (words.size() == 1 && words[0].size() == lemma.size()) {
            Add(lemma, grade);
            return;
        }
        for (const auto& word : words) {
            if (!IsStopWord(word)) {
                Add(word, Further(grade));
            }
        }
    }

    // A synset's words but its names: capitals mark people, places and the
    // Latin of genera and species (Rosa, Zantedeschia aethiopica).
    void AddWords(const wordnet::TSynset& synset, TTopicGrade grade) {
        for (const auto& word : synset.words) {
            if (!word.empty() && !(word[0] >= 'A' && word[0] <= 'Z')) {
                AddLemma(wordnet::LemmaKey(word), grade);
            }
        }
    }

    // The one who does it, which WordNet seldom links: PLUMB gives
    // PLUMBER, ROOF ROOFER, BAKE BAKER; but only a person, whom WordNet
    // defines as "someone who ..." (FLOW does not give FLOWER).
    void AddAgentNoun(const std::string& lemma) {
        if (lemma.empty()) {
            return;
        }
        for (const auto* ending : {"er", "r"}) {
            const auto agent = lemma + ending;
            if ((lemma.back() == 'e') != (ending[1] == '\0')) {
                continue;
            }
            const auto entry = wordnet_.Lookup(agent, TPartOfSpeech::Noun);
            if (entry && !entry->synsets.empty()) {
                const auto synset = wordnet_.ReadSynset(TPartOfSpeech::Noun, entry->synsets[0]);
                const auto words = LetterWords(Definition(synset.gloss));
                if (std::find(words.begin(), words.end(), "who") != words.end()) {
                    AddLemma(agent, TTopicGrade::Related);
                }
            }
        }
    }

    void Push(TPartOfSpeech pos, std::uint32_t offset, TTopicGrade grade) {
        if (grade > TTopicGrade::Near) {
            return;
        }
        if (queued_.emplace(pos, offset).second) {
            queues_[static_cast<std::size_t>(grade)].push_back({pos, offset});
        }
    }

    void AddTopicWord(const std::string& word) {
        const auto key = wordnet::LemmaKey(word);
        AddLemma(key, TTopicGrade::Own);
        forms_.insert(key);
        for (const auto pos : wordnet::kPartsOfSpeech) {
            for (const auto& lemma : wordnet_.BaseForms(key, pos)) {
                AddLemma(lemma, TTopicGrade::Own);
                forms_.insert(lemma);
                forms_.insert(lemma + "s");
                if (pos == TPartOfSpeech::Verb || pos == TPartOfSpeech::Noun) {
                    AddAgentNoun(lemma);
                }
                const auto entry = wordnet_.Lookup(lemma, pos);
                if (!entry) {
                    continue;
                }
                // Senses past those seen in WordNet's tagged texts are rare
                // ones (ROSE as a wine): a step further.
                const auto common = std::max<std::size_t>(1, entry->taggedSenses);
                const auto senses = std::min(entry->synsets.size(), limits_.sensesPerLemma);
                for (std::size_t i = 0; i < senses; ++i) {
                    Push(pos, entry->synsets[i],
                         i < common ? TTopicGrade::Own : TTopicGrade::Related);
                }
            }
        }
    }

    std::optional<wordnet::TSynset> Read(const Node& node) {
        if (read_ >= limits_.synsetsRead) {
            return std::nullopt;
        }
        ++read_;
        return wordnet_.ReadSynset(node.first, node.second);
    }

    void Expand(const Node& node, TTopicGrade grade) {
        const auto synset = Read(node);
        if (!synset) {
            return;
        }
        AddWords(*synset, grade);
        if (grade == TTopicGrade::Own) {
            ownDefinitions_.emplace_back(Definition(synset->gloss));
        } else if (grade == TTopicGrade::Related) {
            relatedDefinitions_.emplace_back(Definition(synset->gloss));
        }
        std::size_t links = 0;
        for (const auto& pointer : synset->pointers) {
            const bool follow = grade == TTopicGrade::Own ? FollowFromOwn(pointer.relation)
                                                          : FollowFromRelated(pointer.relation);
            if (follow && links++ < limits_.linksPerSynset) {
                Push(pointer.pos, pointer.offset, Further(grade));
            }
        }
    }

    // Synsets whose short definition names the topic, as FLORIST's "someone
    // who grows and deals in flowers": WordNet has no link back to them.
    void AddDefinitionsNamingTheTopic() {
        // By lexicographer file (plants, artifacts, people ...), the shortest
        // definitions first: FLOWER is named by hundreds of plants' short
        // definitions, which would crowd out BOUQUET and FLORIST.
        using Hit = std::pair<std::size_t, Node>;
        std::map<std::pair<TPartOfSpeech, std::uint8_t>, std::vector<Hit>> hitsByFile;
        // Not THE or A: nearly every definition holds them.
        std::vector<std::string> texts;
        std::copy_if(forms_.begin(), forms_.end(), std::back_inserter(texts),
                     [](const std::string& form) { return !IsStopWord(form); });
        if (texts.empty()) {
            return;
        }
        for (const auto pos : {TPartOfSpeech::Noun, TPartOfSpeech::Verb}) {
            wordnet_.ForEachGlossHolding(
                pos, texts, [&](std::uint32_t offset, std::uint8_t file, std::string_view gloss) {
                    const auto words = LetterWords(Definition(gloss));
                    if (words.size() <= limits_.definitionWords &&
                        std::any_of(words.begin(), words.end(),
                                    [&](const std::string& w) { return forms_.contains(w); })) {
                        hitsByFile[{pos, file}].push_back({words.size(), {pos, offset}});
                    }
                });
        }
        for (auto& [file, hits] : hitsByFile) {
            std::stable_sort(hits.begin(), hits.end(),
                             [](const Hit& a, const Hit& b) { return a.first < b.first; });
            hits.resize(std::min(hits.size(), limits_.definitionHits));
            for (const auto& [size, node] : hits) {
                if (queued_.emplace(node).second) {
                    if (const auto synset = Read(node)) {
                        AddWords(*synset, TTopicGrade::Near);
                    }
                }
            }
        }
    }

    // A definition word with its lemmas, so that BLOOMS brings BLOOM.
    void AddDefinitionWord(const std::string& word) {
        Add(word, TTopicGrade::Far);
        for (const auto pos :
             {TPartOfSpeech::Noun, TPartOfSpeech::Verb, TPartOfSpeech::Adjective}) {
            for (const auto& lemma : wordnet_.BaseForms(word, pos)) {
                if (lemma != word) {
                    Add(lemma, TTopicGrade::Far);
                }
            }
        }
    }

    // The words of the topic's own definitions, and those that recur in
    // the definitions one link away (ROSE's kinds are roses "with crimson
    // flowers", "with yellow or white single flowers").
    void AddDefinitionWords() {
        std::set<std::string> done;
        for (const auto& definition : ownDefinitions_) {
            for (const auto& word : LetterWords(definition)) {
                if (!IsStopWord(word) && done.insert(word).second) {
                    AddDefinitionWord(word);
                }
            }
        }
        std::map<std::string, std::size_t> seen;
        for (const auto& definition : relatedDefinitions_) {
            auto words = LetterWords(definition);
            std::sort(words.begin(), words.end());
            words.erase(std::unique(words.begin(), words.end()), words.end());
            for (const auto& word : words) {
                if (!IsStopWord(word)) {
                    ++seen[word];
                }
            }
        }
        for (const auto& [word, count] : seen) {
            if (count >= 2 && done.insert(word).second) {
                AddDefinitionWord(word);
            }
        }
    }

    wordnet::TSynsetSource& wordnet_;
    const TTopicLimits& limits_;
    TTopic topic_;
    std::array<std::vector<Node>, 3> queues_;
    std::set<Node> queued_;
    std::size_t read_ = 0;
    std::set<std::string> forms_;  // lower case, as definitions write them
    std::vector<std::string> ownDefinitions_;
    std::vector<std::string> relatedDefinitions_;
};

}  // namespace

bool TTopic::Add(std::string_view word, TTopicGrade grade, std::size_t cap) {
    std::string upper;
    for (const char c : word) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            upper += static_cast<char>(c & ~0x20);
        } else {
            return false;
        }
    }
    if (upper.empty()) {
        return false;
    }
    if (const auto found = words_.find(upper); found != words_.end()) {
        found->second = std::min(found->second, grade);
        return true;
    }
    if (words_.size() >= cap) {
        return false;
    }
    words_.emplace(std::move(upper), grade);
    return true;
}

std::optional<TTopicGrade> TTopic::Closeness(std::string_view word) const {
    std::string upper(word);
    std::string lower(word);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char c = upper[i];
        upper[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    std::optional<TTopicGrade> best;
    auto consider = [&](const std::string& key) {
        if (const auto found = words_.find(key); found != words_.end()) {
            best = best ? std::min(*best, found->second) : found->second;
        }
    };
    consider(upper);
    // Not the adjective's rules: FLOWER is no form of FLOW.
    for (const auto pos : {TPartOfSpeech::Noun, TPartOfSpeech::Verb}) {
        for (auto form : wordnet::DetachmentCandidates(lower, pos)) {
            for (auto& c : form) {
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            }
            consider(form);
        }
    }
    return best;
}

TTopic BuildTopic(wordnet::TSynsetSource& wordnet, const std::vector<std::string>& topicWords,
                  const TTopicLimits& limits) {
    return Builder(wordnet, limits).Build(topicWords);
}

}  // namespace keyloom
