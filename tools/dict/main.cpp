// keyloom-dict: builds dict.dat from word lists, and describes one.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "WordList.h"
#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryFormat.h"

namespace {

namespace fs = std::filesystem;
using keyloom::Exception;

constexpr const char* kUsage = R"(Usage:
  keyloom-dict build [-o FILE] [--min-length N] WORDLIST...
  keyloom-dict info FILE

build  reads word lists (UTF-8, one word a line, LF or CRLF), upper-cases
       a-z, skips every word holding anything but letters (apostrophes,
       digits, accents), removes duplicates and writes the words in
       alphabetical order, each in a record one byte longer than the
       longest word. The output (default dict.dat) appears only when
       complete.
info   prints the header texts, the word count, the record size and how
       many records the file really holds.

Example:
  keyloom-dict build -o dict.dat /usr/share/dict/american-english

Exit status: 0 on success, 2 on any error (the message on standard error).
)";

std::size_t ParseCount(const std::string& text) {
    std::size_t used = 0;
    unsigned long value = 0;
    try {
        value = std::stoul(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || text.empty() || value > 255) {
        throw Exception("--min-length needs a whole number from 0 to 255, not \"" + text + "\".");
    }
    return value;
}

void Build(const std::vector<std::string>& args) {
    fs::path output = "dict.dat";
    std::size_t minLength = 1;
    std::vector<std::string> lists;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "-o" || args[i] == "--min-length") && i + 1 == args.size()) {
            throw Exception(args[i] + " needs a value.");
        }
        if (args[i] == "-o") {
            output = args[++i];
        } else if (args[i] == "--min-length") {
            minLength = ParseCount(args[++i]);
        } else {
            lists.push_back(args[i]);
        }
    }
    if (lists.empty()) {
        throw Exception("No word list given (see keyloom-dict --help).");
    }

    std::vector<std::string> words;
    std::string sources;
    for (const auto& name : lists) {
        std::error_code error;
        std::ifstream list(name, std::ios::binary);
        if (!fs::is_regular_file(name, error) || !list) {
            throw Exception("Cannot read the word list \"" + name + "\".");
        }
        keyloom::wordlist::CollectWords(list, words, minLength);
        if (list.bad()) {
            throw Exception("Cannot read the word list \"" + name + "\".");
        }
        sources += (sources.empty() ? "" : ", ") + fs::path(name).filename().string();
    }
    keyloom::wordlist::SortUnique(words);

    const std::string bytes =
        keyloom::format::EncodeDictionary(words, 0, "Keyloom dictionary", "Built from " + sources);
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
    std::cout << "Wrote " << words.size() << " words to " << output.string() << '\n';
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
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.empty() || args[0] == "--help" || args[0] == "-h") {
            std::cout << kUsage;
            return args.empty() ? 2 : 0;
        }
        if (args[0] == "build") {
            Build({args.begin() + 1, args.end()});
        } else if (args[0] == "info" && args.size() == 2) {
            Info(args[1]);
        } else {
            throw Exception("Unknown command (see keyloom-dict --help).");
        }
        return 0;
    } catch (const Exception& e) {
        std::cerr << "keyloom-dict: " << e.what() << '\n';
        return 2;
    }
}
