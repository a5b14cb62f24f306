#include "tools/convert/Languages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "tools/convert/CommandLine.h"

namespace keyloom {
namespace {

constexpr std::string_view kPrefix = "dict-";
constexpr std::string_view kSuffix = ".dat";

}  // namespace

std::vector<std::string> InstalledLanguages(const std::string& folder) {
    std::vector<std::string> codes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
            name.ends_with(kSuffix)) {
            codes.push_back(
                name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()));
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::string LanguageDictionary(const std::string& folder, const std::string& code) {
    std::string path = folder + std::string(kPrefix) + code + std::string(kSuffix);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        return path;
    }
    std::string installed;
    for (const auto& known : InstalledLanguages(folder)) {
        installed += (installed.empty() ? "" : ", ") + known;
    }
    throw UsageError("no word list for the language '" + code + "' (" +
                     (installed.empty() ? "none is installed" : "installed: " + installed) + ")");
}

}  // namespace keyloom
