// Any bytes as a line of WordNet's index and data files and as a phrase
// file: each is read or refused with Exception, never a crash.

#include <unistd.h>

#include <fstream>
#include <string>

#include "dictionary/Collocations.h"
#include "dictionary/WordNet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    using keyloom::wordnet::TPartOfSpeech;
    for (const auto pos : keyloom::wordnet::kPartsOfSpeech) {
        try {
            keyloom::wordnet::ParseIndexLine(line, pos, "index");
        } catch (const keyloom::Exception&) {
        }
        try {
            keyloom::wordnet::ParseDataLine(line, pos, "data");
        } catch (const keyloom::Exception&) {
        }
    }
    static const std::string path = "/dev/shm/keyloom-fuzz-phrases-" + std::to_string(::getpid());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << line;
    keyloom::TCollocations phrases(path);
    try {
        phrases.IsCollocation("HOT", "TUB");
        phrases.WordsOf("3668");
        phrases.WordsRunningPast("36", 4);
    } catch (const keyloom::Exception&) {
    }
    return 0;
}
