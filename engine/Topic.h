#pragma once

// A topic for suggestions: the words WordNet relates to a few topic words
// ("flowers", "plumbing"), each with how close it is.  Built once per topic
// (it reads a few hundred synsets and scans the definitions once, some tens
// of milliseconds), then asked per dictionary word:
//
//     wordnet::TWordNet wordnet;                     // /usr/share/wordnet
//     const auto topic = BuildTopic(wordnet, {"plumbing"});
//     if (const auto grade = topic.Closeness("PLUMBERS")) { ... *grade ... }
//
// A lower grade is closer; a word without a grade is not of the topic.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/WordNet.h"

namespace keyloom {

enum class TTopicGrade : std::uint8_t {
    Own = 0,      // the topic words, their lemmas and synonyms (ROSE, ROSEBUSH)
    Related = 1,  // one link away: derived forms, kinds, parts, the kind it is
    Near = 2,     // two links away, and words whose short definition names the topic
    Far = 3,      // words of the definitions (PLUMBER from "the occupation of a plumber")
};

// Bounds of the expansion.  WordNet's graph is small-world: from a general
// word ("thing", "object") two links reach thousands of synsets, and then
// every suggestion would be "on topic".  So only the commonest senses are
// followed, hypernyms only one step (going up quickly leaves the topic),
// and the words are capped, the closest kept.
struct TTopicLimits {
    std::size_t sensesPerLemma = 4;    // WordNet lists the commonest first
    std::size_t linksPerSynset = 150;  // FLOWER has 126 kinds
    std::size_t synsetsRead = 1500;
    std::size_t maxWords = 1500;
    std::size_t definitionWords = 12;  // a definition that names the topic, at most
    std::size_t definitionHits = 40;   // such definitions per lexicographer file, shortest first
};

class TTopic {
  public:
    // The grade of a dictionary word, in any case; its inflected forms count
    // as the word (PLUMBERS as PLUMBER).  Nothing when it is not of the topic.
    std::optional<TTopicGrade> Closeness(std::string_view word) const;

    bool Empty() const { return words_.empty(); }
    // The related words, upper case, with their grades.
    const std::unordered_map<std::string, TTopicGrade>& Words() const { return words_; }

    // Gives the word (letters only, any case) the grade unless it has a
    // closer one; false when the cap is reached or the word is not letters.
    bool Add(std::string_view word, TTopicGrade grade, std::size_t cap);

  private:
    std::unordered_map<std::string, TTopicGrade> words_;
};

// The words related to the topic words through every part of speech of
// each (their own synsets, then the links and definitions around them).
// Raises Exception when WordNet's files are damaged; a topic word WordNet
// does not know adds only itself.
TTopic BuildTopic(wordnet::TSynsetSource& wordnet, const std::vector<std::string>& topicWords,
                  const TTopicLimits& limits = {});

}  // namespace keyloom
