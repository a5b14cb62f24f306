#include "tools/dict/OutputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include "base/Exception.h"

namespace keyloom::wordlist {

void RefuseInputAsOutput(const std::string& target, const std::vector<std::string>& inputs) {
    struct stat out {};
    if (::stat(target.c_str(), &out) != 0) {
        return;  // nothing there yet, so no input
    }
    for (const auto& input : inputs) {
        struct stat in {};
        const int got = input == "-" ? ::fstat(STDIN_FILENO, &in) : ::stat(input.c_str(), &in);
        if (got == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino) {
            throw Exception("The output \"" + target + "\" is the word list \"" + input +
                            "\" read from; writing it would destroy the list.");
        }
    }
}

}  // namespace keyloom::wordlist
