#include "engine/SuggestCollocations.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace keyloom {

TCollocations* SuggestionCollocations(const TDictionary& dictionary,
                                      const TSuggestOptions& options) {
    if (options.collocations != nullptr) {
        return options.collocations;
    }
    if (dictionary.FileName().empty()) {
        return nullptr;
    }
    const auto path =
        (std::filesystem::path(dictionary.FileName()).parent_path() / kCollocationFileName)
            .string();
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<TCollocations>> files;
    std::lock_guard lock(mutex);
    auto found = files.find(path);
    if (found == files.end()) {
        std::error_code error;
        std::unique_ptr<TCollocations> file;
        if (std::filesystem::is_regular_file(path, error)) {
            file = std::make_unique<TCollocations>(path);
        }
        found = files.emplace(path, std::move(file)).first;
    }
    return found->second.get();
}

std::vector<TFoundWord> SuggestionWordsOf(TDictionary& dictionary, TCollocations* collocations,
                                          std::string_view group) {
    auto words = dictionary.LeveledWordsOf(group);
    if (collocations != nullptr && dictionary.HasRanks()) {
        const auto only = collocations->WordsOf(group);
        words.insert(words.end(), only.begin(), only.end());
    }
    return words;
}

std::vector<TFoundWord> SuggestionWordsRunningPast(TDictionary& dictionary,
                                                   TCollocations* collocations,
                                                   std::string_view group, std::size_t maxExtra) {
    auto words = dictionary.WordsRunningPast(group, maxExtra);
    if (collocations != nullptr && dictionary.HasRanks()) {
        const auto only = collocations->WordsRunningPast(group, maxExtra);
        words.insert(words.end(), only.begin(), only.end());
    }
    return words;
}

}  // namespace keyloom
