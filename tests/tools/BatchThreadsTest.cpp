// The batch's threads in this process, where ThreadSanitizer sees them:
// any number of threads writes what one writes, and reports the same
// failures in the same order, whatever the mix of small outcomes, big ones
// streamed in turn, failures and lines too long.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "base/DictionaryFormat.h"
#include "dictionary/Collocations.h"
#include "engine/PhoneNumberReader.h"
#include "engine/SuggestCollocations.h"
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
                  unsigned jobs, const TBatchSettings& settings = {}) {
    const int in = ::memfd_create("in", MFD_CLOEXEC);
    EXPECT_EQ(::write(in, input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::lseek(in, 0, SEEK_SET);
    const TConverter converter(dictionary, settings);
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

// Suggestions on threads while libphonenumber, phrases.dat and the table of
// words that run on are still being loaded ahead: what one thread writes
// with nothing loaded ahead.
TEST(BatchThreads, SuggestionsWhileTheirDataLoadsAheadAreWhatOneThreadWrites) {
    testing::TTempDir dir;
    const std::string words = format::EncodeDictionary(testing::kToolWords);
    dir.Write("phrases.dat", std::string(kCollocationFileHeader) + "\nA CAB\nACE BE\n");
    // 2222 gives A-CAB first only through the collocation.
    std::string input = "2222\n";
    for (int i = 0; i < 300; ++i) {
        const std::string digits = std::to_string(2222233 + i * 7919);
        input += i % 3 == 0   ? "1-800-" + digits.substr(0, 3) + "-" + digits.substr(3) + "\n"
                 : i % 3 == 1 ? digits.substr(0, 2 + i % 5) + "\n"
                              : "+1 (800) " + digits + "\n";
    }
    TBatchSettings settings;
    settings.suggest = true;
    // Ahead first: phrases.dat is read once a process, for both.
    TDictionary ahead;
    ahead.Open(dir.Write("dict.dat", words));
    ASSERT_TRUE(StartLoadingPhoneNumbers());
    TCollocations* phrases = SuggestionCollocations(ahead, settings.suggestion);
    ASSERT_NE(phrases, nullptr);
    ASSERT_TRUE(phrases->StartLoading());
    ASSERT_TRUE(ahead.StartBuildingPrefixTable());
    const auto three = RunOn(ahead, input, TOutputForm::TLines, 3, settings);
    TDictionary plain;
    plain.Open(dir.Path() / "dict.dat");
    const auto one = RunOn(plain, input, TOutputForm::TLines, 1, settings);
    EXPECT_EQ(three.status, one.status);
    EXPECT_TRUE(three.out == one.out) << "output differs with 3 threads";
    EXPECT_EQ(three.messages, one.messages);
    EXPECT_EQ(one.out.substr(0, 6), "A-CAB\n");
}

}  // namespace
}  // namespace keyloom
