// keyloom-convert: the Convert command of the Keyloom window, on a terminal.

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ConsoleView.h"
#include "Output.h"
#include "SuggestOutcome.h"
#include "app/Version.h"
#include "dictionary/Dictionary.h"
#include "engine/WrittenNumber.h"

namespace {

using keyloom::Exception;

constexpr const char* kUsage = R"(Usage: keyloom-convert [OPTION...] [TEXT...]

Converts each TEXT as the Keyloom window does when Convert is pressed:
a number of digits and dashes gives its phonewords, most letters first,
one a line; a text with letters gives its digits; anything else gives
"Wrong phone number.". A number without phonewords gives "not found".

With no TEXT, reads one text a line from standard input. The output of
each text is a block of lines; blocks are separated by one empty line.

Options:
  --dict FILE        the word list to use (default: dict.dat beside the
                     program)
  --suggest          instead of the groups as typed, try every way of
                     cutting the digits into groups and print the best
                     phonewords over all of them: common words first (the
                     rarer a word, the more its letters weigh), then most
                     letters, then fewer groups, then alphabetical. One-
                     and two-letter words are used only when among the
                     most common (MY, GO, TO). The last word may run up to
                     3 letters past the number (1-800-MATTRESS): those
                     letters are not dialled. Typed dashes stay as cuts;
                     letters count as their digits. Up to 40 digits.
                     Numbers as people write them are understood:
                     +1 (800) 356-9377, 1.800.356.9377, (800) FLOWERS; a
                     valid number keeps its country code and area code or
                     toll-free prefix in digits.
  --top N            with --suggest: print at most N (default 20)
  --ignore-dashes    with --suggest: typed dashes are no cuts
  --min-length N     with --suggest: use no word shorter than N letters
                     (default 1)
  --no-spill         with --suggest: no word runs past the number
  --region CC        with --suggest: the country of numbers written
                     without a country code (default: the locale's, else
                     US)
  --json             print one JSON object a text, one a line:
                     {"input":..., "text": the tidied text, "kind": one of
                     "phonewords", "digits", "invalid", "not found",
                     "empty", "results": [...]}, and with --suggest
                     "dialled": [...], how many letters of each result are
                     dialled; bytes that are not valid
                     UTF-8 appear as U+FFFD
  --help             show this help and exit
  --version          show the version and exit
  --                 every argument after it is a TEXT

Examples:
  keyloom-convert 1-800-3569377            1-800-FLOWERS
  keyloom-convert 1-800-flowers            1-800-3569377
  keyloom-convert --suggest 18003569377    1-800-FLOWERS among the first
  keyloom-convert --suggest --top 3 '+1 (800) 356-9377'
  keyloom-convert --suggest --top 5 --min-length 3 555-2665
  keyloom-convert --json 228 'not a number'
  printf '228\n2255\n' | keyloom-convert

Exit status:
  0  every text gave phonewords or digits
  1  some text gave "not found" or "Wrong phone number.", or was empty
  2  the dictionary could not be read (its message on standard error), a
     number was refused as too big, or the command line was wrong
)";

struct Options {
    std::string dictionary = keyloom::ProgramDir + "dict.dat";
    bool json = false;
    bool suggest = false;
    keyloom::SuggestOptions suggestion;
    std::vector<std::string> texts;
};

std::size_t ParseCount(const std::string& option, const char* text) {
    const std::string s = text;
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) {
        throw Exception("keyloom-convert: " + option + " needs a whole number, not \"" + s + "\"");
    }
    return std::stoul(s);
}

bool IsOption(const std::string& arg) {
    return arg.size() > 2 && arg.starts_with("--") &&
           std::isalpha(static_cast<unsigned char>(arg[2]));
}

// Returns the options, or nothing when --help or --version was answered.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> const char* {
            if (i + 1 == argc) {
                throw Exception("keyloom-convert: " + arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--help") {
            std::cout << kUsage;
            return std::nullopt;
        } else if (arg == "--version") {
            std::cout << keyloom::ProductTitle << '\n';
            return std::nullopt;
        } else if (arg == "--dict") {
            options.dictionary = value();
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--suggest") {
            options.suggest = true;
        } else if (arg == "--top") {
            options.suggestion.top = ParseCount(arg, value());
        } else if (arg == "--min-length") {
            options.suggestion.minWordLength = ParseCount(arg, value());
        } else if (arg == "--no-spill") {
            options.suggestion.spill = false;
        } else if (arg == "--region") {
            options.suggestion.region = value();
            if (!keyloom::IsKnownRegion(options.suggestion.region)) {
                throw Exception(
                    "keyloom-convert: --region needs a two-letter country code such "
                    "as US or GB, not \"" +
                    options.suggestion.region + "\"");
            }
        } else if (arg == "--ignore-dashes") {
            options.suggestion.keepDashes = false;
        } else if (arg == "--") {
            options.texts.insert(options.texts.end(), argv + i + 1, argv + argc);
            break;
        } else if (IsOption(arg)) {
            throw Exception("keyloom-convert: unknown option " + arg + " (see --help)");
        } else {
            options.texts.push_back(arg);
        }
    }
    return options;
}

keyloom::ConvertOutcome Convert(const Options& options, keyloom::TDictionary& dictionary,
                                const std::string& text) {
    if (options.suggest) {
        return keyloom::SuggestOutcome(dictionary, text, options.suggestion);
    }
    keyloom::ConsoleView view(text);
    keyloom::RunConvert(view, dictionary);
    return view.Outcome();
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    try {
        const auto options = ParseOptions(argc, argv);
        if (!options) {
            return 0;
        }
        keyloom::TDictionary dictionary;
        dictionary.Open(options->dictionary);
        int status = 0;
        bool first = true;
        const auto run = [&](const std::string& text) {
            const auto outcome = Convert(*options, dictionary, text);
            if (options->json) {
                keyloom::WriteJson(outcome, std::cout);
            } else {
                std::cout << (first ? "" : "\n");
                keyloom::WriteLines(outcome, std::cout);
            }
            first = false;
            status = std::max(status, keyloom::ExitStatus(outcome));
        };
        if (options->texts.empty()) {
            for (std::string line; std::getline(std::cin, line);) {
                run(line);
            }
        } else {
            for (const auto& text : options->texts) {
                run(text);
            }
        }
        std::cout.flush();
        return status;
    } catch (const Exception& e) {
        std::cout.flush();
        std::cerr << e.what() << '\n';
        return 2;
    }
}
