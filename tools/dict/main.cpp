// keyloom-dict: builds dict.dat from word lists, and describes one.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "LevelHistogram.h"
#include "WordList.h"
#include "app/Version.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFormat.h"

namespace {

namespace fs = std::filesystem;
using keyloom::Exception;
namespace wordlist = keyloom::wordlist;

void ReadList(const std::string& name, wordlist::WordCollector& words, std::uint8_t level,
              bool names = false) {
    std::error_code error;
    std::ifstream list(name, std::ios::binary);
    if (!fs::is_regular_file(name, error) || !list) {
        throw Exception("Cannot read the word list \"" + name + "\".");
    }
    words.AddList(list, level, names);
    if (list.bad()) {
        throw Exception("Cannot read the word list \"" + name + "\".");
    }
}

std::string ScowlSource(const wordlist::BuildOptions& options) {
    const auto& levels = options.levels;
    return "Built from SCOWL " + options.variety + ": words to level " +
           std::to_string(levels.words) + ", names to " + std::to_string(levels.names) +
           ", abbreviations to " + std::to_string(levels.abbreviations);
}

void WriteFile(const fs::path& output, const std::string& bytes) {
    // Write beside the target and rename, so a failure leaves no half file.
    const fs::path partial = output.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            throw Exception("Cannot write the file \"" + output.string() + "\".");
        }
    }
    std::error_code error;
    fs::rename(partial, output, error);
    if (error) {
        fs::remove(partial, error);
        throw Exception("Cannot write the file \"" + output.string() + "\".");
    }
}

void Build(const wordlist::BuildOptions& options) {
    wordlist::WordCollector collector(options.minLength, options.encoding, options.keepOffensive);
    std::string sources;
    if (options.scowlFolder) {
        for (const auto& list :
             wordlist::FindScowlLists(*options.scowlFolder, options.variety, options.levels)) {
            ReadList(list.path.string(), collector, list.level, list.names);
        }
    } else {
        for (const auto& name : options.lists) {
            ReadList(name, collector, keyloom::format::kUnknownLevel);
            sources += (sources.empty() ? "" : ", ") + fs::path(name).filename().string();
        }
    }
    auto words = collector.Words();
    std::string bytes;
    if (options.scowlFolder) {
        bytes = keyloom::format::EncodeLeveledDictionary(words, ScowlSource(options));
    } else {
        std::vector<std::string> plain;
        for (auto& w : words) {
            plain.push_back(std::move(w.word));
        }
        bytes = keyloom::format::EncodeDictionary(plain, 0, "Keyloom dictionary",
                                                  "Built from " + sources);
    }
    WriteFile(options.output, bytes);
    const auto& counts = collector.Counts();
    std::cout << "Read " << counts.read << " words: " << counts.folded << " folded to A-Z, "
              << counts.dropped << " dropped (no A-Z form), " << counts.tooShort << " too short, "
              << counts.offensive << " offensive left out, " << counts.duplicates
              << " duplicates merged\n"
              << "Wrote " << words.size() << " words to " << options.output << '\n';
}

void Info(const std::string& path) {
    keyloom::TDictionary dictionary;
    dictionary.Open(path);
    std::int32_t cursor = 0;
    dictionary.FindFirst(cursor, "");  // loads the records the file holds
    const auto size = dictionary.RecordSize();
    const auto held = size > 0 ? (dictionary.LoadedBytes() + size - 1) / size : 0;
    std::cout << "Text 1:       " << dictionary.HeaderText1() << '\n'
              << "Text 2:       " << dictionary.HeaderText2() << '\n'
              << "Word count:   " << dictionary.WordCount() << '\n'
              << "Record size:  " << size << '\n'
              << "Records held: " << held << '\n';
    for (const auto& [level, words] : wordlist::LevelHistogram(path)) {
        std::string label = "Level " + std::to_string(level) + ":";
        label.resize(std::max<std::size_t>(label.size() + 1, 14), ' ');
        std::cout << label << words << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto line = wordlist::ParseCommandLine({argv + 1, argv + argc});
        switch (line.command) {
            case wordlist::Command::Help:
                std::cout << wordlist::kUsage;
                break;
            case wordlist::Command::Version:
                std::cout << "keyloom-dict (Keyloom) " << keyloom::VersionText << '\n';
                break;
            case wordlist::Command::Build:
                Build(line.build);
                break;
            case wordlist::Command::Info:
                Info(line.infoFile);
                break;
        }
        return 0;
    } catch (const wordlist::UsageError& e) {
        if (*e.what() != '\0') {
            std::cerr << "keyloom-dict: " << e.what() << '\n';
        }
        std::cerr << "Try 'keyloom-dict --help' for more information.\n";
        return 2;
    } catch (const Exception& e) {
        std::cerr << "keyloom-dict: " << e.what() << '\n';
        return 2;
    }
}
