/*
 * Turns the convert tool's command line into a TConvertOptions and supplies the texts it prints
 * for help, version and errors. ParseCommandLine hands argv, without its first word, to
 * cli::TGetopt under kProgramName, then reads option ids one at a time, each case filling or
 * checking one field. -h and -V return at once. Conflicts between options and the --lang listing
 * are settled only after the loop, and the words left over become the texts. UsageText,
 * LongOptionNames, VersionLine and ReportError let other code share the help text, the option
 * table and the program's name.
 */
#include "tools/convert/CommandLine.h"

#include <getopt.h>

#include <cstdio>

#include "app/Version.h"
#include "engine/WrittenNumber.h"
#include "tools/common/Getopt.h"

namespace keyloom {
namespace {

// Nothing ties this text to kLongOptions: an option's description here and its entry in the table
// are kept in step by hand.
constexpr const char* kUsage = R"(Usage: keyloom-convert [OPTION...] [TEXT...]

Converts each TEXT as the Keyloom window does when Convert is pressed:
a number of digits and dashes gives its phonewords, most letters first,
one a line; a text with letters gives its digits; anything else gives
"Wrong phone number.". A number without phonewords gives "not found".

With no TEXT, reads one text a line from standard input. The output of
each text is a block of lines; blocks are separated by one empty line.
A text that fails (a number with more phonewords, or suggestions that
take more memory, than half the memory available can hold, a dictionary
that cannot be read, a line longer than 1 MiB: "text too long", "Out of
memory.") is reported on standard error, its block stays empty, and the
texts after it go on. On SIGINT, SIGTERM or SIGHUP the output ends after a
whole line.

Options:
      --dict FILE      the word list to use (default: dict.dat beside the
                       program)
      --lang CODE      the word list of a language: dict-CODE.dat beside the
                       program (en-GB, de, fr, es, it, as installed);
                       --lang alone lists the installed ones
      --suggest        instead of the groups as typed, try every way of
                       cutting the digits into groups and print the best
                       phonewords over all of them: words people use often
                       first (by their counts in film and TV subtitles),
                       in pairs that make a phrase (MY-APPLE, GO-FEDEX,
                       GOT-JUNK), then most letters, then fewer groups,
                       then alphabetical. Abbreviations, brands and names
                       only from reviewed lists (USPS, FEDEX, GARY); words
                       nobody wants on a number (DIE, SPIT) never first.
                       Digits
                       left as digits stay one group, best at the start or
                       the end (1-800-356-BOOK); one- and two-letter words
                       only where they open a phrase (A, I, MY, GO, TO,
                       ...) or are listed (TV). Numbers as people write them are understood
                       (+1 (800) 356-9377, 1.800.356.9377, 1-800-356-9377,
                       en dashes, (800) FLOWERS): a valid number keeps its
                       country code and area code or toll-free prefix in
                       digits, and its separators are no cuts. Other typed
                       dashes stay as cuts; letters count as their digits.
                       A number longer than a local one may end in a word
                       of four letters or more that runs up to 4 letters
                       past it (1-800-MATTRESS): those letters are not
                       dialled. Lines that leave most digits as digits or
                       hold only short words are left out, and lines much
                       worse than the first; when all would,
                       "no memorable phoneword for TEXT" goes to standard
                       error (exit status 1). Up to 40 digits.
      --top N          with --suggest: print at most N, from 1 to 1000
                       (default 20)
      --keep-dashes    with --suggest: typed dashes are cuts, also in a
                       valid number
      --ignore-dashes  with --suggest: typed dashes are no cuts
      --spell-area-code  with --suggest: the area code of a valid ten-digit
                       number may be spelled too (a letter typed in the area
                       code asks for it as well)
      --min-length N   with --suggest: use no word shorter than N letters
                       (default 1)
      --spill          with --suggest: the last word may run past any
                       number, a local one too
      --no-spill       with --suggest: no word runs past the number
      --region CC      with --suggest: the country of numbers written
                       without a country code (default: the locale's, else
                       US)
      --topic WORD     with --suggest: the business the number is for
                       (plumbing, flowers); words WordNet relates to it
                       rank first, the closer the sooner. May be given
                       more than once
      --explain        with --suggest: after each suggestion, a line
                       "  why: ..." with its cost in parts: each word with
                       its frequency (Zipf value), the digits, the phrase
                       each pair makes, letters past the number, the
                       topic; they add up to the cost it ranks by (lower
                       first)
      --json           print one JSON object a text, one a line:
                       {"input":..., "text": the tidied text, "kind": one of
                       "phonewords", "digits", "invalid", "not found",
                       "none" (nothing memorable), "empty", "error",
                       "results": [...]}; with --suggest
                       also "dialled": [...], how many letters of each
                       result are dialled, and with --explain "why": for
                       each result its parts, {"part", "text", "cost",
                       "frequency", "note"}; for a text that failed, "error":
                       the message; bytes that are not valid UTF-8 appear
                       as U+FFFD. The results of a text all stand on its
                       one line, which may be very long
      --json-lines     the same as JSON lines, short whatever the text: for
                       each text first {"index": its number from 0,
                       "input", "text", "kind" and "error" as above}, then
                       one {"index":..., "result":...} a result (with
                       --suggest also "dialled"), in order
  -j, --jobs N         convert on N threads (default: one for each core);
                       the output keeps the order of the texts
  -h, --help           show this help and exit
  -V, --version        show the version and exit
      --               every argument after it is a TEXT, even one that
                       begins with a dash

An option's value may follow it (--top 5) or be joined to it (--top=5);
long options may be shortened as long as they stay unambiguous (--sugg).

Examples:
  keyloom-convert 1-800-3569377            1-800-FLOWERS
  keyloom-convert 1-800-flowers            1-800-3569377
  keyloom-convert --suggest 18003569377    1-800-FLOWERS among the first
  keyloom-convert --suggest --top=3 '+1 (800) 356-9377'
  keyloom-convert --suggest --topic plumbing 18007586237
  keyloom-convert --suggest --top=2 --explain 18004633339
  keyloom-convert --suggest --top=5 --min-length 3 555-2665
  keyloom-convert --lang de 3863           FUNF among the results
  keyloom-convert --json 228 'not a number'
  printf '228\n2255\n' | keyloom-convert

Exit status, the worst over all texts:
  0  every text gave phonewords or digits
  1  some text gave "not found", "Wrong phone number." or nothing
     memorable, or was empty;
     or standard output could not be written ("write error" on standard
     error)
  2  some text failed (its message on standard error), or the command line
     was wrong
)";

// Every option, in one place: the long name, whether it takes a value, and
// the value getopt_long returns for it (a short option's letter where it
// has one).
enum OptionId : int {
    // Options with a short letter use that character as their id, so getopt_long returns the same
    // value for -h and --help.
    kOptHelp = 'h',
    kOptVersion = 'V',
    kOptJobs = 'j',
    // Ids of long-only options start at 256, above every single-byte character, so none can equal
    // a short option letter or the '?' and ':' that getopt_long returns on errors; the rest count
    // up from 257.
    kOptDict = 256,
    kOptLang,
    kOptSuggest,
    kOptTop,
    kOptIgnoreDashes,
    kOptKeepDashes,
    kOptMinLength,
    kOptSpill,
    kOptNoSpill,
    kOptSpellAreaCode,
    kOptRegion,
    kOptJson,
    kOptJsonLines,
    kOptTopic,
    kOptExplain,
};

// The all-null entry at the end is how getopt_long and LongOptionNames find the end. With
// optional_argument, getopt_long takes a value only when it is joined as --lang=de, so "--lang de"
// leaves optarg null.
constexpr option kLongOptions[] = {
    {"dict", required_argument, nullptr, kOptDict},
    {"lang", optional_argument, nullptr, kOptLang},
    {"suggest", no_argument, nullptr, kOptSuggest},
    {"top", required_argument, nullptr, kOptTop},
    {"ignore-dashes", no_argument, nullptr, kOptIgnoreDashes},
    {"keep-dashes", no_argument, nullptr, kOptKeepDashes},
    {"min-length", required_argument, nullptr, kOptMinLength},
    {"spill", no_argument, nullptr, kOptSpill},
    {"no-spill", no_argument, nullptr, kOptNoSpill},
    {"spell-area-code", no_argument, nullptr, kOptSpellAreaCode},
    {"region", required_argument, nullptr, kOptRegion},
    {"topic", required_argument, nullptr, kOptTopic},
    {"explain", no_argument, nullptr, kOptExplain},
    {"json", no_argument, nullptr, kOptJson},
    {"json-lines", no_argument, nullptr, kOptJsonLines},
    {"jobs", required_argument, nullptr, kOptJobs},
    {"help", no_argument, nullptr, kOptHelp},
    {"version", no_argument, nullptr, kOptVersion},
    {nullptr, 0, nullptr, 0},
};
// "j:" makes -j take a value, joined (-j4) or separate (-j 4); -h and -V take none. With no
// leading '+' or '-', GNU getopt_long by default also accepts options written after texts.
constexpr const char* kShortOptions = "hVj:";

// Letters, then a dash and a region if any: en-GB, de, pt-BR.
bool IsLanguageCode(const std::string& code) {
    // True for 1 to most ASCII letters, so a lone dash, "-de", "de-" or "en-GB-x" (whose part
    // after the first dash holds a dash) all fail.
    const auto letters = [](std::string_view s, std::size_t most) {
        return !s.empty() && s.size() <= most &&
               s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                   std::string_view::npos;
    };
    const auto dash = code.find('-');
    // Without a dash, substr gives the whole code: "english" passes as seven letters and
    // "abcdefghi" fails at nine. "en-GB" passes as "en" and "GB".
    return letters(std::string_view(code).substr(0, dash), 8) &&
           (dash == std::string::npos || letters(std::string_view(code).substr(dash + 1), 8));
}

}  // namespace

std::string UsageText() {
    return kUsage;
}

// Names come out in table order, without their leading dashes.
std::vector<std::string> LongOptionNames() {
    std::vector<std::string> names;
    for (const option* o = kLongOptions; o->name != nullptr; ++o) {
        names.emplace_back(o->name);
    }
    return names;
}

// Ends in a newline, so it can be printed as it is.
std::string VersionLine() {
    return std::string(kProgramName) + " (Keyloom) " + VersionText + "\n";
}

// Every message of this tool goes through the shared helper, so each one starts with the same
// program name.
void ReportError(const std::string& message) {
    cli::ReportError(kProgramName, message);
}

// Options take effect in the order given, so a later --top, --dict, --region, --keep-dashes or
// --ignore-dashes overrides an earlier one. --topic instead adds up.
TConvertOptions ParseCommandLine(int argc, char** argv) {
    TConvertOptions options;
    bool listLanguages = false;
    // std::min drops argv[0] when there is one and gives an empty list when argc is 0; TGetopt
    // puts kProgramName first in its place.
    cli::TGetopt getopt(kProgramName, {argv + std::min(argc, 1), argv + argc});
    // Next itself throws UsageError when getopt returns '?' or ':', so the loop sees only table
    // ids, short letters or -1.
    for (int id; (id = getopt.Next(kShortOptions, kLongOptions)) != -1;) {
        switch (id) {
            case kOptDict:
                // An empty value (--dict= or --dict '') is refused here because an empty
                // dictionary field means "not given" in the --dict/--lang check below.
                if (!*optarg) {
                    throw UsageError("--dict needs the name of a word list file, not ''");
                }
                options.dictionary = optarg;
                break;
            case kOptLang: {
                // The code may also come as the next argument.
                const char* code = optarg;
                // When the code is not joined with '=', the next word is taken if it does not
                // start with '-': "--lang de 3863" makes de the code and 3863 a text, while
                // "--lang 3863" fails as no language code.
                if (!code) {
                    code = getopt.TakeValue();
                }
                // No code, or an empty one, asks for the list. It is only noted here, so later
                // options are still checked, and it does not fill language, so --dict with a bare
                // --lang does not conflict.
                if (!code || !*code) {
                    listLanguages = true;
                } else if (!IsLanguageCode(code)) {
                    throw UsageError(std::string("'") + code + "' is no language code");
                } else {
                    options.language = code;
                }
                break;
            }
            case kOptSuggest:
                options.suggest = true;
                break;
            case kOptTop:
                // Only the range is checked here. Whether --suggest was given is not checked, so
                // --top alone is accepted, and the same holds for the other --suggest options.
                options.suggestion.top = cli::ParseCount("--top", optarg, 1, kMaxSuggestTop);
                break;
            // --ignore-dashes and --keep-dashes set one field, so whichever comes last counts.
            // --spill and --no-spill work the same way.
            case kOptIgnoreDashes:
                options.suggestion.dashes = TTypedDashes::Ignored;
                break;
            case kOptKeepDashes:
                options.suggestion.dashes = TTypedDashes::Cuts;
                break;
            case kOptMinLength:
                // Unlike --top and --jobs, --min-length accepts 0.
                options.suggestion.minWordLength =
                    cli::ParseCount("--min-length", optarg, 0, 999999);
                break;
            case kOptSpill:
                options.suggestion.spill = TSpill::Always;
                break;
            case kOptNoSpill:
                options.suggestion.spill = TSpill::Never;
                break;
            case kOptSpellAreaCode:
                options.suggestion.spellAreaCode = true;
                break;
            case kOptRegion:
                // Which codes pass is decided by IsKnownRegion; the value is stored as typed.
                if (!IsKnownRegion(optarg)) {
                    throw UsageError(std::string("--region needs a two-letter country code such "
                                                 "as US or GB, not '") +
                                     optarg + "'");
                }
                options.suggestion.region = optarg;
                break;
            case kOptJson:
                options.json = true;
                break;
            case kOptJsonLines:
                options.jsonLines = true;
                break;
            case kOptTopic:
                // Allows only ASCII letters, spaces and dashes, with at least one letter:
                // "plumbing" and "real estate" pass, "-- " fails the second test, and "café" fails
                // the first because é is not ASCII.
                if (std::string_view(optarg).find_first_not_of(
                        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz -") !=
                        std::string_view::npos ||
                    std::string_view(optarg).find_first_not_of(" -") == std::string_view::npos) {
                    throw UsageError(std::string("--topic needs a word such as plumbing, not '") +
                                     optarg + "'");
                }
                // Each --topic adds one entry in the order given, and a repeated word is kept
                // again.
                options.suggestion.topics.emplace_back(optarg);
                break;
            case kOptExplain:
                options.suggestion.explain = true;
                break;
            case kOptJobs:
                // The cast loses nothing, because ParseCount has already limited the value to
                // 1024.
                options.jobs = static_cast<unsigned>(cli::ParseCount("--jobs", optarg, 1, 1024));
                break;
            case kOptHelp:
                // Returning here skips the options after it and the checks below, so "--json
                // --json-lines -h" still shows help. An unknown option before -h has already
                // thrown.
                options.action = TConvertOptions::Action::Help;
                return options;
            case kOptVersion:
                options.action = TConvertOptions::Action::Version;
                return options;
            default:
                throw UsageError("");  // getopt has said what is wrong
        }
    }
    // This pair and the next are checked only after every option is read, so their order on the
    // command line does not matter.
    if (options.json && options.jsonLines) {
        throw UsageError("--json and --json-lines are two forms of output; give one");
    }
    if (!options.dictionary.empty() && !options.language.empty()) {
        throw UsageError("--dict and --lang name two word lists; give one");
    }
    // Listing becomes the action only when the loop ends normally, so -h or -V given anywhere
    // takes precedence over it.
    if (listLanguages) {
        options.action = TConvertOptions::Action::ListLanguages;
    }
    // getopt consumes "--" itself and stops there, so "-- -5" yields the text "-5".
    options.texts = getopt.Rest();
    return options;
}

}  // namespace keyloom
