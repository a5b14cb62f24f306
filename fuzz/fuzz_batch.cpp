// Any bytes as keyloom-convert's standard input: the line reader (with a
// short limit, so long lines are skipped) and the batch, on one thread and
// on three, must write the same bytes and give the same status, in each
// form of output.  The first byte chooses the form and the line limit.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/DictionaryFormat.h"
#include "fuzz/FuzzFiles.h"
#include "tools/convert/Batch.h"
#include "tools/convert/TextSource.h"

namespace {

using namespace keyloom;

TDictionary& SmallDictionary() {
    static TDictionary dictionary;
    if (dictionary.FileName().empty()) {
        dictionary.Open(fuzz::WriteScratch(
            "batch-words", format::EncodeDictionary({"A", "AB", "D", "BA", "E", "CAB", "BE", "AD",
                                                     "FLOWERS", "CALL", "ME", "cab", "CAN'T"})));
        dictionary.LoadWords();
    }
    return dictionary;
}

int Memory(const char* name) {
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd < 0) {
        std::abort();
    }
    return fd;
}

std::string Contents(int fd) {
    std::string bytes;
    char block[1 << 16];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(fd, block, sizeof block)) > 0;) {
        bytes.append(block, static_cast<std::size_t>(n));
    }
    return bytes;
}

struct Outcome {
    int status;
    std::string out;
};

Outcome Run(const std::string& input, TOutputForm form, std::size_t limit, unsigned jobs) {
    const int in = Memory("in");
    if (::write(in, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
        std::abort();
    }
    ::lseek(in, 0, SEEK_SET);
    const int out = Memory("out");
    const int kept = ::dup(out);
    TBatchSettings settings;
    const TConverter converter(SmallDictionary(), settings);
    TLineReader lines(in, limit);
    TFileOutput file(out);
    // Failed texts are reported on standard error, which fuzz/run closes.
    TConsoleOutput console(file);
    const int status = RunBatch(lines, converter, form, jobs, console);
    file.Close();
    Outcome outcome{status, Contents(kept)};
    ::close(kept);
    ::close(in);
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const TOutputForm forms[] = {TOutputForm::TLines, TOutputForm::Json, TOutputForm::JsonLines};
    const TOutputForm form = forms[data[0] % 3];
    const std::size_t limit = 1 + (data[0] >> 2) * 8;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Outcome one = Run(input, form, limit, 1);
    const Outcome three = Run(input, form, limit, 3);
    if (one.status != three.status || one.out != three.out) {
        std::fprintf(stderr, "one thread and three disagree\n");
        std::abort();
    }
    return 0;
}
