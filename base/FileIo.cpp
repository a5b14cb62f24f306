#include "base/FileIo.h"

#include <unistd.h>

#include <cerrno>

namespace keyloom {
namespace {

// Calls io until it is not interrupted, or until giveUp says to stop.
template <typename Io>
std::size_t Retried(Io io, TGiveUp giveUp, std::size_t done) {
    for (;;) {
        const ssize_t n = io();
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            throw IoError(errno, done);
        }
        if (giveUp != nullptr && giveUp()) {
            return 0;
        }
    }
}

}  // namespace

std::size_t ReadSome(int fd, char* into, std::size_t size, TGiveUp giveUp) {
    return Retried([&] { return ::read(fd, into, size); }, giveUp, 0);
}

std::size_t ReadFully(int fd, char* into, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const std::size_t n =
            Retried([&] { return ::read(fd, into + got, size - got); }, nullptr, got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

std::size_t ReadFullyAt(int fd, char* into, std::size_t size, std::uint64_t offset) {
    std::size_t got = 0;
    while (got < size) {
        const std::size_t n = Retried(
            [&] { return ::pread(fd, into + got, size - got, static_cast<off_t>(offset + got)); },
            nullptr, got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    return got;
}

std::size_t WriteSome(int fd, const char* data, std::size_t size, TGiveUp giveUp) {
    return Retried([&] { return ::write(fd, data, size); }, giveUp, 0);
}

void WriteFully(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        done += Retried([&] { return ::write(fd, bytes.data() + done, bytes.size() - done); },
                        nullptr, done);
    }
}

}  // namespace keyloom
