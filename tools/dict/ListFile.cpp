#include "ListFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "dictionary/Exception.h"

namespace keyloom::wordlist {
namespace {

[[noreturn]] void CannotRead(const std::string& name, int error) {
    const auto shown = name == "-" ? std::string("standard input") : "\"" + name + "\"";
    throw FileError("Cannot read the word list " + shown + ".", std::strerror(error));
}

}  // namespace

std::string ListName(const std::string& name) {
    return name == "-" ? "standard input" : std::filesystem::path(name).filename().string();
}

std::string ReadListFile(const std::string& name) {
    const bool standardInput = name == "-";
    const int fd = standardInput ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        CannotRead(name, errno);
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const auto n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int error = errno;
            if (!standardInput) {
                ::close(fd);
            }
            CannotRead(name, error);
        }
    }
    if (!standardInput) {
        ::close(fd);
    }
    return bytes;
}

}  // namespace keyloom::wordlist
