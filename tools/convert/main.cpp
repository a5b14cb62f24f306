// keyloom-convert: the Convert command of the Keyloom window, on a terminal.

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <vector>

#include "ConsoleView.h"
#include "app/Version.h"
#include "dictionary/Dictionary.h"

namespace {

constexpr const char* kUsage = R"(Usage: keyloom-convert [--dict FILE] [TEXT...]

Converts each TEXT as the Keyloom window does when Convert is pressed:
a number of digits and dashes gives its phonewords, most letters first,
one a line; a text with letters gives its digits; anything else gives
"Wrong phone number.". A number without phonewords gives "not found".

With no TEXT, reads one text a line from standard input. The output of
each text is a block of lines; blocks are separated by one empty line.

Options:
  --dict FILE   the word list to use (default: dict.dat beside the program)
  --help        show this help and exit
  --version     show the version and exit

Examples:
  keyloom-convert 1-800-356-9377      phonewords such as 1-800-FLOWERS
  keyloom-convert 1-800-flowers       prints 1-800-356-9377
  printf '228\n2255\n' | keyloom-convert

Exit status:
  0  every text gave phonewords or digits
  1  some text gave "not found" or "Wrong phone number.", or was empty
  2  the dictionary could not be read (its message on standard error),
     or the command line was wrong
)";

struct Options {
    std::string dictionary = keyloom::ProgramDir + "dict.dat";
    std::vector<std::string> texts;
};

// Runs one text; returns its exit status.
int ConvertOne(const std::string& text, keyloom::TDictionary& dictionary) {
    keyloom::ConsoleView view(text, std::cout);
    keyloom::RunConvert(view, dictionary);
    view.Finish();
    return view.Succeeded() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--version") {
            std::cout << keyloom::ProductTitle << '\n';
            return 0;
        }
        if (arg == "--dict") {
            if (++i == argc) {
                std::cerr << "keyloom-convert: --dict needs a file name\n";
                return 2;
            }
            options.dictionary = argv[i];
        } else if (arg == "--") {
            options.texts.insert(options.texts.end(), argv + i + 1, argv + argc);
            break;
        } else if (arg.size() > 2 && arg.starts_with("--") &&
                   std::isalpha(static_cast<unsigned char>(arg[2]))) {
            std::cerr << "keyloom-convert: unknown option " << arg << " (see --help)\n";
            return 2;
        } else {
            options.texts.push_back(arg);
        }
    }

    try {
        keyloom::TDictionary dictionary;
        dictionary.Open(options.dictionary);
        int status = 0;
        bool first = true;
        const auto run = [&](const std::string& text) {
            if (!first) {
                std::cout << '\n';
            }
            first = false;
            status = std::max(status, ConvertOne(text, dictionary));
        };
        if (options.texts.empty()) {
            for (std::string line; std::getline(std::cin, line);) {
                run(line);
            }
        } else {
            for (const auto& text : options.texts) {
                run(text);
            }
        }
        std::cout.flush();
        return status;
    } catch (const keyloom::Exception& e) {
        std::cout.flush();
        std::cerr << e.what() << '\n';
        return 2;
    }
}
