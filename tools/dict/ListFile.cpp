#include "tools/dict/ListFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/Exception.h"
#include "base/FileIo.h"

namespace keyloom::wordlist {
namespace {

[[noreturn]] void CannotRead(const std::string& name, int error) {
    const auto shown = name == "-" ? std::string("standard input") : "\"" + name + "\"";
    throw FileError("Cannot read the word list " + shown + ".", std::strerror(error));
}

// UTF-16 and UTF-32 lists hold NUL bytes in their first line or begin with
// a byte order mark of their own; their words would all be dropped.
std::string CheckedText(const std::string& name, std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.erase(0, 3);
    }
    const std::string_view start = std::string_view(bytes).substr(0, 256);
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        start.find('\0') != std::string_view::npos) {
        const auto shown = name == "-" ? std::string("standard input") : "\"" + name + "\"";
        throw Exception("The word list " + shown +
                        " is UTF-16 or UTF-32; convert it to UTF-8 first (iconv -f UTF-16 -t "
                        "UTF-8).");
    }
    return bytes;
}

}  // namespace

std::string ListName(const std::string& name) {
    return name == "-" ? "standard input" : std::filesystem::path(name).filename().string();
}

std::string ReadListFile(const std::string& name, bool regularOnly) {
    const bool standardInput = name == "-";
    const int fd =
        standardInput ? STDIN_FILENO
                      : ::open(name.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
    if (fd < 0) {
        CannotRead(name, errno);
    }
    if (regularOnly && !standardInput) {
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
            const int error = errno;
            ::close(fd);
            if (!S_ISREG(status.st_mode)) {
                throw Exception("The word list \"" + name + "\" is not a regular file.");
            }
            CannotRead(name, error);
        }
    }
    std::string bytes;
    char buffer[1 << 16];
    try {
        while (const std::size_t n = ReadSome(fd, buffer, sizeof buffer)) {
            bytes.append(buffer, n);
        }
    } catch (const IoError& e) {
        if (!standardInput) {
            ::close(fd);
        }
        CannotRead(name, e.Error());
    }
    if (!standardInput) {
        ::close(fd);
    }
    return CheckedText(name, std::move(bytes));
}

}  // namespace keyloom::wordlist
