// The batch's threads in this process, where ThreadSanitizer sees them:
// any number of threads writes what one writes, and reports the same
// failures in the same order, whatever the mix of small outcomes, big ones
// streamed in turn, failures and lines too long.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "base/DictionaryFormat.h"
#include "support/OneDigitGroups.h"
#include "support/TempDir.h"
#include "tools/convert/Batch.h"

namespace keyloom {
namespace {

using testing::OneDigitGroups;

struct BatchResult {
    int status;
    std::string out;
    std::vector<std::string> messages;
};

// The batch's blocks into a string and its messages into a list.
class StringBatchOutput : public TBatchOutput {
  public:
    explicit StringBatchOutput(BatchResult& result) : result_(result), blocks_(result.out) {}
    TOutputBuffer& Blocks() override { return blocks_; }
    bool Interactive() const override { return false; }
    void Report(const std::string& message) override { result_.messages.push_back(message); }

  private:
    BatchResult& result_;
    TStringOutput blocks_;
};

BatchResult RunOn(TDictionary& dictionary, const std::string& input, TOutputForm form,
                  unsigned jobs) {
    const int in = ::memfd_create("in", MFD_CLOEXEC);
    EXPECT_EQ(::write(in, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::lseek(in, 0, SEEK_SET);
    const TConverter converter(dictionary, TBatchSettings{});
    TLineReader lines(in, 4096);
    BatchResult result{0, {}, {}};
    {
        StringBatchOutput output(result);
        result.status = RunBatch(lines, converter, form, jobs, output);
    }
    ::close(in);
    return result;
}

TEST(BatchThreads, AnyNumberOfThreadsWritesWhatOneWrites) {
    testing::TTempDir dir;
    TDictionary dictionary;
    dictionary.Open(dir.Write("dict.dat", format::EncodeDictionary(testing::kToolWords)));
    dictionary.LoadWords();
    std::string many;
    for (int i = 0; i < 700; ++i) {
        many += i % 97 == 0   ? OneDigitGroups(14)
                : i % 13 == 0 ? OneDigitGroups(40)
                : i % 5 == 0  ? "xyz!"
                              : "222";
        many += '\n';
    }
    const struct {
        const char* name;
        std::string input;
    } inputs[] = {
        {"many small, a few big and refused", many},
        {"big ones only",
         OneDigitGroups(14) + "\n" + OneDigitGroups(15) + "\n" + OneDigitGroups(14) + "\n"},
        {"a line past the reader's limit", "222\n" + std::string(10000, '2') + "\n3"},
        {"nothing", ""},
    };
    for (const auto& [name, input] : inputs) {
        for (const TOutputForm form :
             {TOutputForm::TLines, TOutputForm::Json, TOutputForm::JsonLines}) {
            SCOPED_TRACE(std::string(name) + " form " + std::to_string(static_cast<int>(form)));
            const auto one = RunOn(dictionary, input, form, 1);
            for (const unsigned jobs : {2u, 5u}) {
                const auto result = RunOn(dictionary, input, form, jobs);
                EXPECT_EQ(result.status, one.status) << jobs;
                EXPECT_TRUE(result.out == one.out) << "output differs with " << jobs << " threads";
                EXPECT_EQ(result.messages, one.messages) << jobs;
            }
        }
    }
}

}  // namespace
}  // namespace keyloom
