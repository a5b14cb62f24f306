#include "tools/dict/Scowl.h"

#include <algorithm>
#include <regex>

#include "base/Exception.h"

namespace keyloom::wordlist {

const std::vector<std::string>& ScowlVarieties() {
    static const std::vector<std::string> varieties = {"american", "british", "british_z",
                                                       "canadian", "australian"};
    return varieties;
}

std::vector<TScowlFile> ScowlFiles(const std::filesystem::path& folder, const std::string& variety,
                                   const std::vector<std::string>& categories) {
    const auto& known = ScowlVarieties();
    if (std::find(known.begin(), known.end(), variety) == known.end()) {
        std::string names;
        for (const auto& name : known) {
            names += (names.empty() ? "" : ", ") + name;
        }
        throw Exception("Unknown SCOWL variety \"" + variety + "\" (choose " + names + ").");
    }
    static const std::regex name(R"(([a-z_]+)-([a-z-]+)\.(\d{2}))");
    std::vector<TScowlFile> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::smatch parts;
        const auto file = entry->path().filename().string();
        if (!std::regex_match(file, parts, name) ||
            (parts[1] != "english" && parts[1] != variety) ||
            std::find(categories.begin(), categories.end(), parts[2].str()) == categories.end()) {
            continue;
        }
        files.push_back({entry->path(), parts[2].str(), std::stoi(parts[3])});
    }
    if (error) {
        throw Exception("Cannot read the SCOWL folder \"" + folder.string() +
                        "\": " + error.message() + ".");
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::vector<TScowlList> FindScowlLists(const std::filesystem::path& folder,
                                       const std::string& variety, const TScowlLevels& levels) {
    // Contractions always hold an apostrophe; variant spellings and the
    // special lists (hacker slang, roman numerals) are left out.
    std::vector<TScowlList> lists;
    for (const auto& file :
         ScowlFiles(folder, variety, {"words", "upper", "proper-names", "abbreviations"})) {
        const int highest = file.category == "words"           ? levels.words
                            : file.category == "abbreviations" ? levels.abbreviations
                                                               : levels.names;
        if (file.level <= highest) {
            lists.push_back(
                {file.path, static_cast<std::uint8_t>(file.level), file.category != "words"});
        }
    }
    if (lists.empty()) {
        throw Exception("No SCOWL word lists for " + variety + " up to those levels in \"" +
                        folder.string() + "\".");
    }
    return lists;
}

}  // namespace keyloom::wordlist
