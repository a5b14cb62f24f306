// Reads and writes that signals interrupt still move every byte; failures
// carry the system's reason and what had moved.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "base/FileIo.h"
#include "support/TempDir.h"

namespace keyloom {
namespace {

std::atomic<int> interruptions = 0;
extern "C" void CountInterruption(int) {
    ++interruptions;
}

// A signal handler without SA_RESTART, so blocked calls fail with EINTR,
// and a pipe; both undone at the end.
class Interrupted : public ::testing::Test {
  protected:
    void SetUp() override {
        struct sigaction action {};
        action.sa_handler = CountInterruption;
        sigemptyset(&action.sa_mask);
        ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous_), 0);
        ASSERT_EQ(::pipe(pipe_), 0);
        interruptions = 0;
    }
    void TearDown() override {
        for (const int fd : pipe_) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        ::sigaction(SIGUSR1, &previous_, nullptr);
    }
    // Signals the thread a few times while it waits in a call, then does
    // the rest.
    template <typename Then>
    std::thread Interrupter(pthread_t target, Then then) {
        return std::thread([target, then] {
            for (int i = 0; i < 3; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ::pthread_kill(target, SIGUSR1);
            }
            then();
        });
    }
    void CloseEnd(int end) {
        ::close(pipe_[end]);
        pipe_[end] = -1;
    }

    int pipe_[2] = {-1, -1};
    struct sigaction previous_ {};
};

TEST_F(Interrupted, ReadFullyWaitsOutSignalsAndPieces) {
    const std::string sent(100000, 'x');
    auto writer = Interrupter(::pthread_self(), [&] {
        // In pieces, so each read returns fewer bytes than asked.
        for (std::size_t at = 0; at < sent.size(); at += 7000) {
            WriteFully(pipe_[1], std::string_view(sent).substr(at, 7000));
        }
        CloseEnd(1);
    });
    std::string got(sent.size() + 10, '\0');
    const std::size_t n = ReadFully(pipe_[0], got.data(), got.size());
    writer.join();
    EXPECT_GT(interruptions, 0);
    ASSERT_EQ(n, sent.size());  // to the end, which came before the buffer was full
    got.resize(n);
    EXPECT_EQ(got, sent);
}

TEST_F(Interrupted, WriteFullyWaitsOutSignalsAndAFullPipe) {
    const std::string sent(1 << 20, 'y');  // far more than a pipe holds
    std::string got;
    auto reader = Interrupter(::pthread_self(), [&] {
        char buffer[4096];
        while (got.size() < sent.size()) {
            const std::size_t n = ReadSome(pipe_[0], buffer, sizeof buffer);
            if (n == 0) {
                break;
            }
            got.append(buffer, n);
        }
    });
    WriteFully(pipe_[1], sent);
    CloseEnd(1);
    reader.join();
    EXPECT_GT(interruptions, 0);
    EXPECT_EQ(got.size(), sent.size());
}

TEST_F(Interrupted, ReadSomeGivesUpWhenAsked) {
    static std::atomic<bool> stop;
    stop = true;
    std::atomic<bool> returned = false;
    const pthread_t main = ::pthread_self();
    // Until the read returns: a signal before it starts interrupts nothing.
    std::thread signaller([&] {
        while (!returned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ::pthread_kill(main, SIGUSR1);
        }
    });
    // Nothing is written and the pipe stays open: only giving up ends it.
    char buffer[16];
    const std::size_t n = ReadSome(pipe_[0], buffer, sizeof buffer, [] { return stop.load(); });
    returned = true;
    signaller.join();
    EXPECT_EQ(n, 0u);
}

TEST(FileIo, ReadsAFileToItsEndAndFromAnOffset) {
    testing::TTempDir dir;
    const std::string path = dir.Write("f", "0123456789");
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    char buffer[32] = {};
    EXPECT_EQ(ReadFullyAt(fd, buffer, 4, 3), 4u);
    EXPECT_EQ(std::string(buffer, 4), "3456");
    EXPECT_EQ(ReadFullyAt(fd, buffer, sizeof buffer, 8), 2u);
    EXPECT_EQ(ReadFullyAt(fd, buffer, sizeof buffer, 50), 0u);
    // pread leaves the position alone: a plain read starts at 0.
    EXPECT_EQ(ReadFully(fd, buffer, sizeof buffer), 10u);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    EXPECT_EQ(ReadFully(fd, buffer, sizeof buffer), 0u);
    ::close(fd);
}

TEST(FileIo, FailuresCarryTheSystemsReason) {
    testing::TTempDir dir;
    const std::string path = dir.Write("f", "abc");
    const int readOnly = ::open(path.c_str(), O_RDONLY);
    const int folder = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(readOnly, 0);
    ASSERT_GE(folder, 0);
    char buffer[8];
    const auto errorOf = [](auto io) {
        try {
            io();
        } catch (const IoError& e) {
            EXPECT_EQ(e.Done(), 0u);
            return e.Error();
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { WriteFully(readOnly, "x"); }), EBADF);
    EXPECT_EQ(errorOf([&] { WriteSome(readOnly, "x", 1); }), EBADF);
    EXPECT_EQ(errorOf([&] { ReadFully(folder, buffer, sizeof buffer); }), EISDIR);
    EXPECT_EQ(errorOf([&] { ReadSome(folder, buffer, sizeof buffer); }), EISDIR);
    EXPECT_EQ(errorOf([&] { ReadFullyAt(folder, buffer, sizeof buffer, 0); }), EISDIR);
    ::close(readOnly);
    ::close(folder);
}

}  // namespace
}  // namespace keyloom
