// keyloom-convert: the Convert command of the Keyloom window, on a terminal.

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "app/Version.h"
#include "dictionary/Dictionary.h"
#include "engine/PhoneNumberReader.h"
#include "engine/Suggest.h"
#include "engine/SuggestCollocations.h"
#include "engine/SuggestOutcome.h"
#include "tools/common/Failure.h"
#include "tools/convert/Batch.h"
#include "tools/convert/CommandLine.h"
#include "tools/convert/Languages.h"
#include "tools/convert/StopSignal.h"

namespace {

using namespace keyloom;

unsigned Cores() {
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
        return static_cast<unsigned>(std::max(CPU_COUNT(&cpus), 1));
    }
    return std::max(std::thread::hardware_concurrency(), 1u);
}

// A thread's heap grows a page at a time, one mprotect a page, each
// holding up the page faults of the other threads; libphonenumber's
// metadata alone took some 500.  Room for it from the start, and the
// tables' big blocks from the heap rather than mapped and unmapped each
// time one grows.
void TuneHeap() {
    static_cast<void>(::mallopt(M_TOP_PAD, 4 << 20));
    static_cast<void>(::mallopt(M_MMAP_THRESHOLD, 32 << 20));
}

// Whether some text will be read as a number by libphonenumber; lines yet
// to be read are taken to be numbers.
bool AsksLibphonenumber(const TConvertOptions& options) {
    return options.suggest &&
           (options.texts.empty() ||
            std::any_of(options.texts.begin(), options.texts.end(), [](const std::string& text) {
                return text.size() <= kMaxTextBytes && SuggestReadsWithLibphonenumber(text);
            }));
}

// The texts converted and printed; the worst status of them.
int Convert(const TConvertOptions& options, TFileOutput& out) {
    // libphonenumber takes longer to load than the dictionary: both at once.
    const bool asksLibphonenumber = AsksLibphonenumber(options);
    if (asksLibphonenumber) {
        // Without a thread for it, the first number loads it.
        static_cast<void>(StartLoadingPhoneNumbers());
    }
    const std::string path = !options.language.empty()
                                 ? LanguageDictionary(ProgramDir, options.language)
                             : !options.dictionary.empty() ? options.dictionary
                                                           : ProgramDir + "dict.dat";
    const unsigned jobs = options.jobs ? options.jobs : Cores();
    // A dictionary that cannot be read fails only the texts that need it,
    // as in the window.  Threads share it loaded, so it is loaded first.
    TDictionary dictionary;
    TDictionary unopened;
    TDictionary* used = &dictionary;
    std::string failure;
    try {
        dictionary.Open(path);
        if (options.suggest) {
            // phrases.dat is read beside the words; without a thread for
            // it, the first suggestion reads it.
            if (TCollocations* phrases = SuggestionCollocations(dictionary, options.suggestion)) {
                static_cast<void>(phrases->StartLoading());
            }
        }
        if (jobs > 1) {
            dictionary.LoadWords();
            // Lines of suggestions ask for many words that run on: their
            // table is built beside the first lines, not by one of them
            // while the others wait.  Without a thread, a line builds it.
            if (options.suggest && options.texts.empty()) {
                static_cast<void>(dictionary.StartBuildingPrefixTable());
            }
            // While libphonenumber loads, the words that run past each
            // number are made here, for the search to find.
            if (asksLibphonenumber && options.suggestion.topics.empty()) {
                for (const auto& text : options.texts) {
                    if (text.size() <= kMaxTextBytes) {
                        PrepareSuggestions(dictionary, text, options.suggestion);
                    }
                }
            }
        }
    } catch (const Exception& e) {
        failure = cli::FailureText(e, cli::TStopBeforeReason::Kept);
        used = &unopened;
    } catch (const std::bad_alloc&) {
        failure = "Out of memory.";
        used = &unopened;
    }
    const TBatchSettings settings{options.json, options.suggest, options.suggestion};
    const TConverter converter(*used, settings, failure);
    TArgumentTexts arguments(options.texts);
    TLineReader lines(STDIN_FILENO);
    TTextSource& texts = options.texts.empty() ? static_cast<TTextSource&>(lines) : arguments;
    try {
        const TOutputForm form = options.jsonLines ? TOutputForm::JsonLines
                                 : options.json    ? TOutputForm::Json
                                                   : TOutputForm::TLines;
        TConsoleOutput console(out);
        // No more threads than texts given: one text converts on this one.
        const unsigned threads =
            options.texts.empty()
                ? jobs
                : static_cast<unsigned>(std::min<std::size_t>(jobs, options.texts.size()));
        return RunBatch(texts, converter, form, threads, console);
    } catch (const ReadError& e) {
        ReportError(e.what());
        return 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    TuneHeap();
    TConvertOptions options;
    try {
        options = ParseCommandLine(argc, argv);
    } catch (const UsageError& e) {
        cli::ReportUsageError(kProgramName, e);
        return 2;
    }
    CatchStopSignals();
    TFileOutput out(STDOUT_FILENO);
    // What was converted before a failure still reaches the output.
    const auto flushAndFail = [&out](const std::string& message) {
        try {
            out.Close();
        } catch (const Exception&) {
        }
        ReportError(message);
        return 2;
    };
    try {
        int status = 0;
        switch (options.action) {
            case TConvertOptions::Action::Help:
                out.Write(UsageText());
                break;
            case TConvertOptions::Action::Version:
                out.Write(VersionLine());
                break;
            case TConvertOptions::Action::ListLanguages:
                for (const auto& code : InstalledLanguages(ProgramDir)) {
                    out.Write(code + "\n");
                }
                break;
            case TConvertOptions::Action::Convert:
                status = Convert(options, out);
                break;
        }
        out.Close();
        EndIfStopped();
        return status;
    } catch (const UsageError& e) {
        cli::ReportUsageError(kProgramName, e);
        return 2;
    } catch (const BrokenPipe&) {
        // A caller that ignores SIGPIPE wants to hear of the closed pipe,
        // as coreutils tell it; otherwise end as a closed pipe ends a program.
        struct sigaction current {};
        if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            ReportError("write error: Broken pipe");
            return 1;
        }
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
        return 1;
    } catch (const WriteError& e) {
        ReportError(e.what());
        return 1;
    } catch (const std::bad_alloc&) {
        return flushAndFail("Out of memory.");
    } catch (const std::system_error& e) {
        return flushAndFail("system error: " + e.code().message());
    } catch (const Exception& e) {
        return flushAndFail(e.what());
    }
}
