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

}  // namespace keyloom
