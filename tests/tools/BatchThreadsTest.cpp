// The batch's threads in this process, where ThreadSanitizer sees them:
// any number of threads writes what one writes, whatever the mix of small
// outcomes, big ones streamed in turn, failures and lines too long.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "base/DictionaryFormat.h"
#include "support/TempDir.h"
#include "tools/convert/Batch.h"

namespace keyloom {
namespace {

std::string Groups(int n) {
    std::string number = "2";
    for (int i = 1; i < n; ++i) {
        number += "-2";
    }
    return number;
}

struct BatchResult {
    int status;
    std::string out;
};

BatchResult RunOn(TDictionary& dictionary, const std::string& input, OutputForm form,
                  unsigned jobs) {
    const int in = ::memfd_create("in", MFD_CLOEXEC);
    const int out = ::memfd_create("out", MFD_CLOEXEC);
    EXPECT_EQ(::write(in, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::lseek(in, 0, SEEK_SET);
    const int kept = ::dup(out);
    const Converter converter(dictionary, BatchSettings{});
    LineReader lines(in, 4096);
    FileOutput file(out);
    BatchResult result{RunBatch(lines, converter, form, jobs, file), {}};
    file.Close();
    ::lseek(kept, 0, SEEK_SET);
    char block[1 << 16];
    for (ssize_t n; (n = ::read(kept, block, sizeof block)) > 0;) {
        result.out.append(block, static_cast<std::size_t>(n));
    }
    ::close(kept);
    ::close(in);
    return result;
}

TEST(BatchThreads, AnyNumberOfThreadsWritesWhatOneWrites) {
    testing::TempDir dir;
    TDictionary dictionary;
    dictionary.Open(dir.Write("dict.dat", format::EncodeDictionary({"A", "AB", "D", "BA", "E",
                                                                    "CAB", "BE", "AD", "ACE"})));
    dictionary.LoadWords();
    std::string many;
    for (int i = 0; i < 700; ++i) {
        many += i % 97 == 0 ? Groups(14) : i % 13 == 0 ? Groups(40) : i % 5 == 0 ? "xyz!" : "222";
        many += '\n';
    }
    const struct {
        const char* name;
        std::string input;
    } inputs[] = {
        {"many small, a few big and refused", many},
        {"big ones only", Groups(14) + "\n" + Groups(15) + "\n" + Groups(14) + "\n"},
        {"a line past the reader's limit", "222\n" + std::string(10000, '2') + "\n3"},
        {"nothing", ""},
    };
    for (const auto& [name, input] : inputs) {
        for (const OutputForm form : {OutputForm::Lines, OutputForm::Json, OutputForm::JsonLines}) {
            SCOPED_TRACE(std::string(name) + " form " + std::to_string(static_cast<int>(form)));
            const auto one = RunOn(dictionary, input, form, 1);
            for (const unsigned jobs : {2u, 5u}) {
                const auto result = RunOn(dictionary, input, form, jobs);
                EXPECT_EQ(result.status, one.status) << jobs;
                EXPECT_TRUE(result.out == one.out) << "output differs with " << jobs << " threads";
            }
        }
    }
}

}  // namespace
}  // namespace keyloom
