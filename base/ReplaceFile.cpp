#include "base/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>

#include "base/Exception.h"
#include "base/FileIo.h"

namespace keyloom {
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

// The name a stop signal removes: set only while the temporary file exists
// under it, and read by the handler alone.
char pendingName[PATH_MAX + 1];
volatile std::sig_atomic_t pending = 0;
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemovePendingAndEnd(int signal) {
    if (pending) {
        ::unlink(pendingName);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// The stop signals remove the pending file while this lives; those the
// caller ignored stay ignored.
class StopSignalGuard {
  public:
    StopSignalGuard() {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
            struct sigaction action {};
            action.sa_handler = RemovePendingAndEnd;
            sigemptyset(&action.sa_mask);
            for (const int other : kStopSignals) {
                sigaddset(&action.sa_mask, other);
            }
            installed_[i] = ::sigaction(kStopSignals[i], nullptr, &previous_[i]) == 0 &&
                            previous_[i].sa_handler != SIG_IGN &&
                            ::sigaction(kStopSignals[i], &action, nullptr) == 0;
        }
    }
    ~StopSignalGuard() {
        for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
            if (installed_[i]) {
                ::sigaction(kStopSignals[i], &previous_[i], nullptr);
            }
        }
    }
    StopSignalGuard(const StopSignalGuard&) = delete;
    StopSignalGuard& operator=(const StopSignalGuard&) = delete;

  private:
    struct sigaction previous_[std::size(kStopSignals)]{};
    bool installed_[std::size(kStopSignals)] = {};
};

// The stop signals wait while this lives.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kStopSignals) {
            sigaddset(&set, signal);
        }
        ::sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

  private:
    sigset_t previous_;
};

// The temporary file, removed unless it has been renamed into place, also
// when a stop signal ends the program.
class TemporaryFile {
  public:
    TemporaryFile(const fs::path& beside, const WriteFailure& fail) {
        const auto folder = beside.parent_path().empty() ? fs::path(".") : beside.parent_path();
        name_ = (folder / ("." + beside.filename().string() + ".partial-XXXXXX")).string();
        if (name_.size() > PATH_MAX) {
            fail(ENAMETOOLONG);
        }
        const SignalsHeld held;
        fd_ = ::mkstemp(name_.data());
        if (fd_ < 0) {
            fail(errno);
        }
        std::memcpy(pendingName, name_.c_str(), name_.size() + 1);
        pending = 1;
    }
    ~TemporaryFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        const SignalsHeld held;
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
        pending = 0;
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
        const SignalsHeld held;
        if (::rename(name_.c_str(), path.c_str()) != 0) {
            return false;
        }
        name_.clear();
        pending = 0;
        return true;
    }

  private:
    std::string name_;
    int fd_ = -1;
};

void WriteAll(int fd, std::string_view bytes, const WriteFailure& fail) {
    try {
        WriteFully(fd, bytes);
    } catch (const IoError& e) {
        fail(e.Error());
    }
}

}  // namespace

void ReplaceFile(const std::string& target, std::string_view bytes) {
    const WriteFailure fail(target);
    const auto destination = Resolve(target, fail);
    const StopSignalGuard signals;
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

}  // namespace keyloom
