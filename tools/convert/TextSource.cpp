#include "TextSource.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace keyloom {

bool ArgumentTexts::Next(std::string& text) {
    if (next_ == texts_.size()) {
        return false;
    }
    text = texts_[next_++];
    return true;
}

bool LineReader::Next(std::string& text) {
    while (true) {
        const auto newline = buffer_.find('\n', start_);
        if (newline != std::string::npos) {
            text.assign(buffer_, start_, newline - start_);
            start_ = newline + 1;
            return true;
        }
        if (ended_) {
            if (start_ == buffer_.size()) {
                return false;
            }
            text.assign(buffer_, start_);
            start_ = buffer_.size();
            return true;
        }
        buffer_.erase(0, start_);
        start_ = 0;
        constexpr std::size_t kBlock = 1 << 16;
        const std::size_t held = buffer_.size();
        buffer_.resize(held + kBlock);
        ssize_t n;
        do {
            n = ::read(fd_, buffer_.data() + held, kBlock);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            throw ReadError(std::string("read error: ") + std::strerror(errno));
        }
        buffer_.resize(held + static_cast<std::size_t>(n));
        ended_ = n == 0;
    }
}

}  // namespace keyloom
