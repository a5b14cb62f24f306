// Any bytes as a dictionary file: opened, searched by cursor and by index,
// and searched for phonewords.  The two lookups must agree.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "dictionary/Dictionary.h"
#include "engine/WordSearch.h"

namespace {

const std::string& ScratchFile() {
    static const std::string path = "/dev/shm/keyloom-fuzz-dict-" + std::to_string(::getpid());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream(ScratchFile(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    keyloom::TDictionary dictionary;
    try {
        dictionary.Open(ScratchFile());
    } catch (const keyloom::Exception&) {
        return 0;
    }
    for (const char* group : {"228", "2", "", "22", "9999", "7", "2287"}) {
        std::vector<std::string> scanned;
        std::int32_t cursor = 0;
        for (auto w = dictionary.FindFirst(cursor, group); !w.empty();
             w = dictionary.FindNext(cursor, group)) {
            scanned.push_back(w);
        }
        const auto indexed = dictionary.WordsOf(group);
        if (std::vector<std::string>(indexed.begin(), indexed.end()) != scanned) {
            std::fprintf(stderr, "lookups disagree on group %s\n", group);
            std::abort();
        }
    }
    for (const char* number : {"22-3", "2-2-2", "-228-", "7--2"}) {
        try {
            keyloom::SearchWords(dictionary, number, 1 << 20);
        } catch (const keyloom::Exception&) {
            // Too many results for memory: refused by design.
        }
    }
    return 0;
}
