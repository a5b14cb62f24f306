#pragma once

#include <string>

#include "base/DictionaryFormat.h"
#include "dictionary/Dictionary.h"
#include "support/TempDir.h"

namespace keyloom::testing {

// A, AB, D, BA, E, CAB, BE, AD in this record order.
inline const std::vector<std::string> kExampleWords = {"A", "AB",  "D",  "BA",
                                                       "E", "CAB", "BE", "AD"};

// An opened dictionary over words written to a scratch file.
struct TOpenedDictionary {
    explicit TOpenedDictionary(const std::vector<std::string>& words = kExampleWords,
                               std::int32_t recordSize = 0) {
        path = dir.Write("dict.dat", format::EncodeDictionary(words, recordSize));
        dictionary.Open(path);
    }
    TTempDir dir;
    std::string path;
    TDictionary dictionary;
};

// The same over words with commonness levels.
struct TLeveledDictionary {
    explicit TLeveledDictionary(const std::vector<format::TLeveledWord>& words) {
        path = dir.Write("dict.dat", format::EncodeLeveledDictionary(words));
        dictionary.Open(path);
    }
    TTempDir dir;
    std::string path;
    TDictionary dictionary;
};

}  // namespace keyloom::testing
