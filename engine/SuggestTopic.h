#pragma once

// The topic the suggestions favour (--topic, Main > Suggest for a Topic…):
// built from WordNet once per list of topic words and kept for the
// process, so that a batch or a second suggestion pays nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Topic.h"

namespace keyloom {

// The topic of the words, or none for no words.  Raises Exception when
// WordNet cannot be read.  Safe to call from several threads.
const TTopic* SuggestionTopic(const std::vector<std::string>& words);

// How close the word is to the topic: 4 for the topic's own words down to
// 1 for the words of its definitions; 0 when it is not of the topic.
int TopicCloseness(const TTopic* topic, std::string_view word);

// "own", "related", "near", "far" for the explanation.
std::string_view TopicGradeName(int closeness);

}  // namespace keyloom
