// Any bytes as typed text: tidied, classified, converted, and run through
// the whole Convert command against a small dictionary.

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/DictionaryFormat.h"
#include "engine/ConvertCommand.h"
#include "engine/Keypad.h"

namespace {

// Big enough for real numbers; small enough to keep each run fast.
constexpr std::uint64_t kMaxResults = 1 << 15;

class NullView : public keyloom::TConvertView {
  public:
    std::string phone;
    std::string GetPhoneText() override { return phone; }
    void SetPhoneText(const std::string& text) override { phone = text; }
    void ClearResult() override {}
    void AddResultLine(const std::string&) override {}
    void AddResultLines(const keyloom::TResultList& lines) override {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].size() != lines[0].size()) {
                std::abort();
            }
        }
    }
    void ShowPanel(keyloom::TSidePanel) override {}
    void PlaySuccessSound() override {}
    void PlayFailureSound() override {}
};

keyloom::TDictionary& SmallDictionary() {
    static keyloom::TDictionary dictionary;
    if (dictionary.FileName().empty()) {
        const std::string path = "/tmp/keyloom-fuzz-words-" + std::to_string(::getpid());
        std::ofstream(path, std::ios::binary)
            << keyloom::format::EncodeDictionary({"A", "AB", "D", "BA", "E", "CAB", "BE", "AD",
                                                  "FLOWERS", "CALL", "ME", "cab", "CAN'T"});
        dictionary.Open(path);
    }
    return dictionary;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string tidied = keyloom::NormalizeInput(text);
    if (tidied.size() > text.size() || keyloom::NormalizeInput(tidied) != tidied) {
        std::abort();
    }
    const auto kind = keyloom::ClassifyNumber(tidied);
    const std::string digits = keyloom::LettersToDigits(tidied);
    if (digits.size() != tidied.size() ||
        (kind == keyloom::ncLetters && keyloom::ClassifyNumber(digits) != keyloom::ncDigits)) {
        std::abort();
    }
    NullView view;
    view.phone = text;
    try {
        keyloom::RunConvert(view, SmallDictionary(), kMaxResults);
    } catch (const keyloom::Exception&) {
        // Too many results for memory: refused by design.
    }
    return 0;
}
