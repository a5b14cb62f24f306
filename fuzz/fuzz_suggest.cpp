// Any bytes as Suggest's options, the typed text and a dictionary file (a
// levelled one when the input holds none): the suggestion engine through
// its public command, with levels, words that run on and costs.
// Input: one byte of options, the text up to the first newline, then the
// dictionary's bytes.

#include <cstdlib>
#include <string>

#include "base/DictionaryFormat.h"
#include "engine/SuggestCommand.h"
#include "fuzz/FuzzFiles.h"

namespace {

using namespace keyloom;

class CheckingView : public TSuggestView {
  public:
    explicit CheckingView(std::string text, std::size_t top) : text_(std::move(text)), top_(top) {}
    std::string GetPhoneText() override { return text_; }
    void ClearResult() override {}
    void AddResultLine(const std::string&) override {}
    void AddSuggestions(const std::vector<TSuggestion>& suggestions) override {
        if (suggestions.size() > top_) {
            std::abort();
        }
        for (const auto& s : suggestions) {
            // Letters shown include the dialled ones; results are never empty.
            if (s.dialled > s.letters || s.text.empty() || s.letters > s.text.size()) {
                std::abort();
            }
        }
    }
    void ShowPanel(TSidePanel) override {}
    void PlaySuccessSound() override {}
    void PlayFailureSound() override {}

  private:
    std::string text_;
    std::size_t top_;
};

const std::string& LevelledDictionary() {
    static const std::string path = [] {
        std::vector<format::TLeveledWord> words;
        const char* common[] = {"CALL", "ME", "GO", "TO", "MY", "FLOWERS", "FLOWER", "BAT", "CAT"};
        const char* rare[] = {"ACT", "BE", "AD", "CAB", "MATTRESS", "MATTE", "A", "I", "ZZZ"};
        for (const char* w : common) {
            words.push_back({w, 10, false, 2});
        }
        for (const char* w : rare) {
            words.push_back({w, 70, std::string(w).size() < 3, 0});
        }
        return fuzz::WriteScratch("levelled", format::EncodeLeveledDictionary(words, "fuzz"));
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned char flags = data[0];
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto newline = rest.find('\n');
    const std::string text = rest.substr(0, newline);
    TSuggestOptions options;
    options.top = 1 + flags % 25;
    options.minWordLength = (flags >> 5) % 4;
    constexpr TTypedDashes kDashes[] = {TTypedDashes::CutsUnlessValid, TTypedDashes::Cuts,
                                        TTypedDashes::Ignored};
    constexpr TSpill kSpill[] = {TSpill::UnlessLocal, TSpill::Always, TSpill::Never};
    options.dashes = kDashes[(flags >> 6) % 3];
    options.spill = kSpill[(flags >> 3) % 3];
    options.spellAreaCode = (flags & 0x04) != 0;
    options.region = "US";
    TDictionary dictionary;
    try {
        dictionary.Open(
            newline == std::string::npos || newline + 1 == rest.size()
                ? LevelledDictionary()
                : fuzz::WriteScratch("dict", std::string_view(rest).substr(newline + 1)));
        CheckingView view(text, options.top);
        RunSuggest(view, dictionary, options);
    } catch (const Exception&) {
        // A dictionary refused, or a number too long: refused by design.
    }
    return 0;
}
