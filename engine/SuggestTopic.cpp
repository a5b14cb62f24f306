#include "engine/SuggestTopic.h"

#include <map>
#include <memory>
#include <mutex>

namespace keyloom {

const TTopic* SuggestionTopic(const std::vector<std::string>& words) {
    if (words.empty()) {
        return nullptr;
    }
    static std::mutex mutex;
    static std::map<std::vector<std::string>, std::unique_ptr<TTopic>> topics;
    static std::unique_ptr<wordnet::TWordNet> wordnet;
    std::lock_guard lock(mutex);
    auto& topic = topics[words];
    if (!topic) {
        if (!wordnet) {
            wordnet = std::make_unique<wordnet::TWordNet>();
        }
        topic = std::make_unique<TTopic>(BuildTopic(*wordnet, words));
    }
    return topic.get();
}

int TopicCloseness(const TTopic* topic, std::string_view word) {
    if (topic == nullptr) {
        return 0;
    }
    const auto grade = topic->Closeness(word);
    return grade ? 4 - static_cast<int>(*grade) : 0;
}

std::string_view TopicGradeName(int closeness) {
    switch (closeness) {
        case 4:
            return "own";
        case 3:
            return "related";
        case 2:
            return "near";
        case 1:
            return "far";
        default:
            return "";
    }
}

}  // namespace keyloom
