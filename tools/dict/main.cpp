// keyloom-dict: builds dict.dat from word lists, and describes one.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "CommandLine.h"
#include "Frequencies.h"
#include "LevelHistogram.h"
#include "ListFile.h"
#include "OutputFile.h"
#include "ReviewedLists.h"
#include "WordClasses.h"
#include "WordList.h"
#include "app/Version.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFormat.h"

namespace {

using keyloom::Exception;
namespace wordlist = keyloom::wordlist;

void ReadList(const std::string& name, wordlist::WordCollector& words, std::uint8_t level,
              bool names = false, bool regularOnly = false) {
    std::istringstream list(wordlist::ReadListFile(name, regularOnly));
    words.AddList(list, level, names);
}

std::string ScowlSource(const wordlist::BuildOptions& options) {
    const auto& levels = options.levels;
    return "Built from SCOWL " + options.variety + ": words to level " +
           std::to_string(levels.words) + ", names to " + std::to_string(levels.names) +
           ", abbreviations to " + std::to_string(levels.abbreviations);
}

void Build(const wordlist::BuildOptions& options) {
    wordlist::WordCollector collector(options.minLength, options.encoding, options.keepOffensive);
    std::string sources;
    if (options.scowlFolder) {
        const auto lists =
            wordlist::FindScowlLists(*options.scowlFolder, options.variety, options.levels);
        std::vector<std::string> paths;
        paths.reserve(lists.size());
        for (const auto& list : lists) {
            paths.push_back(list.path.string());
        }
        wordlist::RefuseInputAsOutput(options.output, paths);
        for (const auto& list : lists) {
            ReadList(list.path.string(), collector, list.level, list.names, true);
        }
    } else {
        wordlist::RefuseInputAsOutput(options.output, options.lists);
        for (const auto& name : options.lists) {
            ReadList(name, collector, keyloom::format::kUnknownLevel);
            sources += (sources.empty() ? "" : ", ") + wordlist::ListName(name);
        }
    }
    auto words = collector.Words();
    if (words.empty()) {
        // Nothing to write: the target keeps its words.
        throw Exception("No word of the lists has an A-Z form; \"" + options.output +
                        "\" is left as it is" +
                        (options.encoding == wordlist::Encoding::Utf8
                             ? " (a Latin-1 list needs --encoding latin1)."
                             : "."));
    }
    std::string bytes;
    if (options.scowlFolder) {
        const auto& frequencies = wordlist::FrequencyTable::Builtin();
        keyloom::wordnet::WordNet wordnet(options.wordnet);
        const wordlist::WordClasses classes(wordnet);
        for (auto& w : words) {
            w.frequency = frequencies.ByteOf(w.word);
            w.classes = classes.Of(w.word);
            w.flags = wordlist::ReviewedFlags(w.word);
        }
        bytes = keyloom::format::EncodeLeveledDictionary(words, ScowlSource(options));
    } else {
        std::vector<std::string> plain;
        plain.reserve(words.size());
        for (auto& w : words) {
            plain.push_back(std::move(w.word));
        }
        bytes = keyloom::format::EncodeDictionary(plain, 0, "Keyloom dictionary",
                                                  "Built from " + sources);
    }
    wordlist::ReplaceFile(options.output, bytes);
    const auto& counts = collector.Counts();
    std::cout << "Read " << counts.read << " words: " << counts.folded << " folded to A-Z, "
              << counts.dropped << " dropped (no A-Z form), " << counts.tooShort << " too short, "
              << counts.tooLong << " too long, " << counts.offensive << " offensive left out, "
              << counts.duplicates << " duplicates merged\n"
              << "Wrote " << words.size() << " words to " << options.output << '\n';
}

void Info(const std::string& path) {
    keyloom::TDictionary dictionary;
    dictionary.Open(path);
    // Loads the records the file holds, without scanning them one by one:
    // a file whose words run on, or that claims 2 GiB, stays quick.
    dictionary.LoadWords();
    const auto size = dictionary.RecordSize();
    const auto held = size > 0 ? (dictionary.LoadedBytes() + size - 1) / size : 0;
    std::cout << "Text 1:       " << dictionary.HeaderText1() << '\n'
              << "Text 2:       " << dictionary.HeaderText2() << '\n'
              << "Word count:   " << dictionary.WordCount() << '\n'
              << "Record size:  " << size << '\n'
              << "Records held: " << held << '\n';
    const auto histograms = wordlist::LevelHistogram(path);
    const auto print = [](std::string label, std::size_t words) {
        label.resize(std::max<std::size_t>(label.size() + 1, 14), ' ');
        std::cout << label << words << '\n';
    };
    for (const auto& [level, words] : histograms.levels) {
        print("Level " + std::to_string(level) + ":", words);
    }
    // Zipf z: between 10^z and 10^(z+1) uses in a billion words.
    for (const auto& [zipf, words] : histograms.frequencies) {
        print(zipf == 0 ? std::string("No frequency:")
                        : "Zipf " + std::to_string(zipf) + " to " + std::to_string(zipf + 1) + ":",
              words);
    }
}

// The message for standard error: a failure the system reported ends with
// its reason, as "Cannot read the word list "x": No such file or directory".
std::string ErrorText(const Exception& e) {
    const auto* file = dynamic_cast<const keyloom::FileError*>(&e);
    if (file == nullptr) {
        return e.what();
    }
    std::string message = e.what();
    if (!message.empty() && message.back() == '.') {
        message.pop_back();
    }
    return message + ": " + file->Reason();
}

// Everything written to standard output has reached it, as coreutils checks.
bool StandardOutputWritten() {
    std::cout.flush();
    const bool good = std::cout.good() && !std::ferror(stdout);
    const int error = errno;
    if (std::fclose(stdout) != 0 || !good) {
        std::cerr << "keyloom-dict: write error: " << std::strerror(good ? errno : error) << '\n';
        return false;
    }
    return true;
}

int Run(const std::vector<std::string>& args) {
    try {
        const auto line = wordlist::ParseCommandLine(args);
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
            case wordlist::Command::Phrases:
                wordlist::WritePhrases(line.phrases, std::cout);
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
        std::cerr << "keyloom-dict: " << ErrorText(e) << '\n';
        return 2;
    } catch (const std::bad_alloc&) {
        std::cerr << "keyloom-dict: Out of memory.\n";
        return 2;
    } catch (const std::system_error& e) {
        std::cerr << "keyloom-dict: system error: " << e.code().message() << '\n';
        return 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int status = Run({argv + 1, argv + argc});
    return StandardOutputWritten() ? status : std::max(status, 1);
}
