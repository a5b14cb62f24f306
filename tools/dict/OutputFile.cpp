#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "dictionary/Exception.h"

namespace keyloom::wordlist {
namespace {

namespace fs = std::filesystem;

// Where the bytes go: the target with its symbolic links followed, and the
// permissions of the file there, if there is one.
struct Destination {
    fs::path path;
    std::optional<mode_t> mode;
};

const char* KindOf(mode_t mode) {
    return S_ISDIR(mode)    ? "a directory"
           : S_ISFIFO(mode) ? "a FIFO"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISSOCK(mode) ? "a socket"
                            : "not a regular file";
}

class WriteFailure {
  public:
    explicit WriteFailure(const std::string& target) : target_(target) {}
    [[noreturn]] void operator()(int error) const {
        throw FileError("Cannot write the file \"" + target_ + "\".", std::strerror(error));
    }

  private:
    std::string target_;
};

Destination Resolve(const std::string& target, const WriteFailure& fail) {
    fs::path path = target;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                fail(errno);
            }
            return {path, std::nullopt};
        }
        if (S_ISREG(status.st_mode)) {
            return {path, status.st_mode & 07777};
        }
        if (!S_ISLNK(status.st_mode)) {
            const std::string what =
                path == target ? "\"" + target + "\" is "
                               : "\"" + target + "\" leads to \"" + path.string() + "\", ";
            throw Exception(what + KindOf(status.st_mode) +
                            ", not a regular file: it is left as it is.");
        }
        if (links == 40) {
            fail(ELOOP);
        }
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error) {
            fail(error.value());
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The temporary file, removed unless it has been renamed into place.
class TemporaryFile {
  public:
    TemporaryFile(const fs::path& beside, const WriteFailure& fail) {
        const auto folder = beside.parent_path().empty() ? fs::path(".") : beside.parent_path();
        name_ = (folder / ("." + beside.filename().string() + ".partial-XXXXXX")).string();
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0) {
            fail(errno);
        }
    }
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return fd_; }
    // Closes the file; false with errno set when that fails.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    // Renames it over the path; false with errno set when that fails.
    bool MoveTo(const fs::path& path) {
        if (::rename(name_.c_str(), path.c_str()) != 0) {
            return false;
        }
        name_.clear();
        return true;
    }

  private:
    std::string name_;
    int fd_ = -1;
};

void WriteAll(int fd, std::string_view bytes, const WriteFailure& fail) {
    while (!bytes.empty()) {
        const auto n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno != EINTR) {
                fail(errno);
            }
            continue;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

void ReplaceFile(const std::string& target, std::string_view bytes) {
    const WriteFailure fail(target);
    const auto destination = Resolve(target, fail);
    TemporaryFile file(destination.path, fail);
    if (::fchmod(file.Fd(), destination.mode.value_or(NewFileMode())) != 0) {
        fail(errno);
    }
    WriteAll(file.Fd(), bytes, fail);
    // Some file systems report a full disk only here.
    if (::fsync(file.Fd()) != 0 || !file.Close() || !file.MoveTo(destination.path)) {
        fail(errno);
    }
}

}  // namespace keyloom::wordlist
