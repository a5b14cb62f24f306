/*
 * RunProgramTo gives the child a scratch directory that lives only for the call. Standard input is
 * read from a file there, and standard error goes to another file there. Standard output is set up
 * by TStdout through posix_spawn file actions, which the child applies in order before the program
 * starts. After the spawn, the parent drains any pipe it still holds, then waits for the child and
 * reads the files back. RunProgram is the file-output shortcut to RunProgramTo.
 */
#pragma once

// Runs a program with an argument list and optional standard input, and
// collects what it wrote.  No shell is involved.  Standard output may also
// go where a test wants it: /dev/full, a closed descriptor, or a pipe that
// nobody reads or that is only counted.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

extern char** environ;

namespace keyloom::testing {

// A file's bytes; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& path) {
    std::ostringstream text;
    // The file is opened in binary mode, so the bytes come back without newline translation.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

inline bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct TProgramResult {
    // The value stays -1 when nothing was started; otherwise it is set after waitpid.
    int status = -1;
    std::string out;  // TStdout::File only
    std::string err;
    std::size_t lines = 0;  // TStdout::CountedPipe: newlines read
};

// File captures output into out; Full makes every write fail on /dev/full; Closed leaves
// descriptor 1 unopened. ClosedPipe has no reader, and its Sigpipe variant also ignores SIGPIPE.
// CountedPipe is read and counted but not kept.
enum class TStdout { File, Full, Closed, ClosedPipe, ClosedPipeSigpipeIgnored, CountedPipe };

inline TProgramResult RunProgramTo(const std::string& program, const std::vector<std::string>& args,
                                   TStdout where, const std::string& input = {}) {
    TTempDir dir;
    // The input file is always written, even when empty, so the child's standard input reaches end
    // of file at once instead of inheriting the test's own.
    const auto in = dir.Write("in", input);
    const auto out = (dir.Path() / "out").string();
    const auto err = (dir.Path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int pipeEnds[2] = {-1, -1};
    switch (where) {
        case TStdout::File:
            posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
            break;
        case TStdout::Full:
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
            break;
        case TStdout::Closed:
            posix_spawn_file_actions_addclose(&actions, 1);
            break;
        case TStdout::ClosedPipe:
        case TStdout::ClosedPipeSigpipeIgnored:
        case TStdout::CountedPipe:
            if (::pipe(pipeEnds) != 0) {
                // If no pipe could be made, nothing is spawned and the result keeps status -1.
                return {};
            }
            // The child closes both original pipe ends and keeps only descriptor 1. If the child
            // held the read end, a ClosedPipe run would still have a reader and its writes would
            // never fail.
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
            posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
            posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
            break;
    }
    if (where == TStdout::ClosedPipe || where == TStdout::ClosedPipeSigpipeIgnored) {
        ::close(pipeEnds[0]);  // nobody will read
        pipeEnds[0] = -1;
    }
    // An ignored signal stays ignored across exec, as under some shells.
    const auto previous =
        std::signal(SIGPIPE, where == TStdout::ClosedPipeSigpipeIgnored ? SIG_IGN : SIG_DFL);
    // posix_spawn takes char*, and these pointers stay valid because program and args outlive the
    // call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    TProgramResult result;
    const bool started =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    std::signal(SIGPIPE, previous);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end, so the read loop sees end of file once the child exits.
    if (pipeEnds[1] >= 0) {
        ::close(pipeEnds[1]);
    }
    // The pipe is drained before waitpid. Otherwise a child writing more than the pipe can buffer
    // would block while the parent waits on it.
    if (pipeEnds[0] >= 0) {
        char block[1 << 16];
        for (ssize_t n; (n = ::read(pipeEnds[0], block, sizeof block)) > 0;) {
            for (ssize_t i = 0; i < n; ++i) {
                result.lines += block[i] == '\n';
            }
        }
        ::close(pipeEnds[0]);
    }
    if (started) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A signal death is reported in the shell's way: SIGPIPE, which is 13, gives 141.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Only File mode has an output file to read; every other mode leaves out empty.
    result.out = where == TStdout::File ? Slurp(out) : "";
    result.err = Slurp(err);
    return result;
}

inline TProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& input = {}) {
    return RunProgramTo(program, args, TStdout::File, input);
}

}  // namespace keyloom::testing
