#include "tools/convert/OutputBuffer.h"

#include "base/FileIo.h"
#include "tools/convert/StopSignal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace keyloom {
namespace {

// Large enough that writing costs a system call every few thousand lines.
constexpr std::size_t kFileBuffer = 1 << 18;

[[noreturn]] void Fail(int error) {
    if (error == EPIPE) {
        throw BrokenPipe();
    }
    throw WriteError(std::string("write error: ") + std::strerror(error));
}

}  // namespace

TOutputBuffer::TOutputBuffer(std::size_t capacity)
    : buffer_(std::make_unique_for_overwrite<char[]>(capacity)), capacity_(capacity) {}

void TOutputBuffer::Write(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (text.size() <= Room()) {
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
        return;
    }
    Flush();
    if (text.size() >= capacity_) {
        Drain(text.data(), text.size());
        return;
    }
    std::memcpy(buffer_.get(), text.data(), text.size());
    used_ = text.size();
}

void TOutputBuffer::MakeRoom(std::size_t n) {
    Flush();
    if (n > capacity_) {
        buffer_ = std::make_unique_for_overwrite<char[]>(n);
        capacity_ = n;
    }
}

void TOutputBuffer::Flush() {
    if (used_ > 0) {
        const std::size_t size = std::exchange(used_, 0);
        Drain(buffer_.get(), size);
    }
}

TFileOutput::TFileOutput(int fd)
    : TOutputBuffer(kFileBuffer), fd_(fd), terminal_(::isatty(fd) == 1) {}

// Output still buffered here was never asked to be kept: the caller Closes.
TFileOutput::~TFileOutput() = default;

void TFileOutput::Drain(const char* data, std::size_t size) {
    wrote_ = true;
    while (size > 0) {
        std::size_t part = size;
        if (StopRequested()) {
            // Stopped: the output ends at the end of a line.
            if (atLineEnd_) {
                EndIfStopped();
            }
            const void* newline = std::memchr(data, '\n', size);
            if (newline) {
                part = static_cast<const char*>(newline) - data + 1;
            }
        }
        std::size_t n = 0;
        try {
            // Given up when a stop interrupts it: the part is cut anew.
            n = WriteSome(fd_, data, part, StopRequested);
        } catch (const IoError& e) {
            Fail(e.Error());
        }
        if (n > 0) {
            atLineEnd_ = data[n - 1] == '\n';
        }
        data += n;
        size -= n;
    }
    if (atLineEnd_) {
        EndIfStopped();
    }
}

// As coreutils do: a descriptor closed from the start is no error when
// nothing was to be written to it.
void TFileOutput::Close() {
    Flush();
    if (::close(fd_) != 0 && errno != EINTR && (wrote_ || errno != EBADF)) {
        Fail(errno);
    }
}

}  // namespace keyloom
