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

std::vector<TScowlList> FindScowlLists(const std::filesystem::path& folder,
                                       const std::string& variety, const TScowlLevels& levels) {
    const auto& known = ScowlVarieties();
    if (std::find(known.begin(), known.end(), variety) == known.end()) {
        std::string names;
        for (const auto& name : known) {
            names += (names.empty() ? "" : ", ") + name;
        }
        throw Exception("Unknown SCOWL variety \"" + variety + "\" (choose " + names + ").");
    }
    // Contractions always hold an apostrophe; variant spellings and the
    // special lists (hacker slang, roman numerals) are left out.
    static const std::regex name(R"(([a-z_]+)-(words|upper|proper-names|abbreviations)\.(\d{2}))");
    std::vector<TScowlList> lists;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::smatch parts;
        const auto file = entry->path().filename().string();
        if (!std::regex_match(file, parts, name) ||
            (parts[1] != "english" && parts[1] != variety)) {
            continue;
        }
        const int level = std::stoi(parts[3]);
        const int highest = parts[2] == "words"           ? levels.words
                            : parts[2] == "abbreviations" ? levels.abbreviations
                                                          : levels.names;
        if (level <= highest) {
            lists.push_back({entry->path(), static_cast<std::uint8_t>(level), parts[2] != "words"});
        }
    }
    if (error) {
        throw Exception("Cannot read the SCOWL folder \"" + folder.string() +
                        "\": " + error.message() + ".");
    }
    if (lists.empty()) {
        throw Exception("No SCOWL word lists for " + variety + " up to those levels in \"" +
                        folder.string() + "\".");
    }
    std::sort(lists.begin(), lists.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    return lists;
}

}  // namespace keyloom::wordlist
