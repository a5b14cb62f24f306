// Any bytes as a word list for keyloom-dict: read as a file (byte order
// marks, UTF-16), folded to A-Z in UTF-8 or Latin-1, collected and encoded.
// Every word kept is A-Z only, not too long, once, in order, and the file
// made of them reads back with the same words.

#include <cstdlib>
#include <sstream>
#include <string>

#include "base/DictionaryFormat.h"
#include "dictionary/Dictionary.h"
#include "fuzz/FuzzFiles.h"
#include "tools/dict/ListFile.h"
#include "tools/dict/WordList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace keyloom;
    if (size == 0) {
        return 0;
    }
    const auto encoding = data[0] & 1 ? wordlist::TEncoding::Latin1 : wordlist::TEncoding::Utf8;
    const std::size_t minLength = (data[0] >> 1) % 4;
    const std::string path = fuzz::WriteScratch(
        "list", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    std::string text;
    try {
        text = wordlist::ReadListFile(path);
    } catch (const Exception&) {
        return 0;  // UTF-16 and the like: refused by design
    }
    wordlist::TWordCollector collector(minLength, encoding, data[0] & 0x80);
    std::istringstream list(text);
    collector.AddList(list, static_cast<std::uint8_t>(10 + data[0] % 80));
    const auto words = collector.Words();
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i].word;
        if (w.empty() || w.size() > wordlist::kMaxWordLength ||
            w.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos ||
            (i > 0 && !(words[i - 1].word < w))) {
            std::abort();
        }
        plain.push_back(w);
    }
    const auto& counts = collector.Counts();
    if (words.size() + counts.dropped + counts.tooShort + counts.tooLong + counts.duplicates +
            counts.offensive !=
        counts.read) {
        std::abort();  // every line is accounted for
    }
    if (plain.empty()) {
        return 0;
    }
    TDictionary dictionary;
    dictionary.Open(fuzz::WriteScratch("list-dict", format::EncodeDictionary(plain)));
    std::int32_t cursor = 0;
    for (const auto& w : plain) {
        std::string digits;
        for (const char c : w) {
            digits += "22233344455566677778889999"[c - 'A'];
        }
        const auto found = dictionary.WordsOf(digits);
        bool there = false;
        for (const auto f : found) {
            there = there || f == w;
        }
        if (!there) {
            std::abort();
        }
    }
    (void)cursor;
    return 0;
}
