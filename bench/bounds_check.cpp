// keyloom-convert's bounds under big, hostile and failing input, measured
// on whole processes (wall time and peak resident size from wait4, as
// /usr/bin/time -v gives them), with the goals checked:
//   build/bin/bounds_check [--before=OLD/keyloom-convert]
// Exit status 1 when a goal is missed by this build.  With --before, the
// same figures for an older program, beside them.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
    double seconds = 0;     // until the process ended
    double firstByte = -1;  // until the first byte of output, when read
    double peakMiB = 0;
    int status = -1;       // exit status, or 128 + signal
    bool stopped = false;  // still running at the time limit: killed
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

enum class Out { Null, Full, HeadOne };

// Runs the program with standard input from a file; no shell.
// A process still running after limit seconds is killed and marked so;
// space, when given, bounds its address space (as prlimit --as does), so a
// program that grows without bound fails rather than take the machine.
Figures Run(const std::vector<std::string>& command, const std::string& input, Out out,
            double limit = 1e9, rlim_t space = RLIM_INFINITY) {
    int pipeEnds[2] = {-1, -1};
    if (out == Out::HeadOne && pipe(pipeEnds) != 0) {
        std::exit(1);
    }
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit bound{space, space};
        setrlimit(RLIMIT_AS, &bound);
        const int in = open(input.c_str(), O_RDONLY);
        dup2(in, 0);
        if (out == Out::HeadOne) {
            dup2(pipeEnds[1], 1);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        } else {
            const int fd = open(out == Out::Full ? "/dev/full" : "/dev/null", O_WRONLY);
            dup2(fd, 1);
        }
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        std::vector<char*> argv;
        argv.reserve(command.size() + 1);
        for (const auto& part : command) {
            argv.push_back(const_cast<char*>(part.c_str()));
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Figures figures;
    if (out == Out::HeadOne) {
        // As head -1: read up to the first line, then go.
        close(pipeEnds[1]);
        char byte = 0;
        bool first = true;
        while (read(pipeEnds[0], &byte, 1) == 1) {
            if (first) {
                figures.firstByte = Since(start);
                first = false;
            }
            if (byte == '\n') {
                break;
            }
        }
        close(pipeEnds[0]);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Since(start) > limit && !figures.stopped) {
            kill(pid, SIGKILL);
            figures.stopped = true;
        }
        usleep(2000);
    }
    figures.seconds = Since(start);
    figures.peakMiB = double(usage.ru_maxrss) / 1024;
    figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return figures;
}

// Files made a block at a time, so this process stays small: a child's peak
// starts from its parent's.
void WriteRepeated(const std::string& path, const std::string& head, const std::string& block,
                   std::size_t times, const std::string& tail) {
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(head.data(), 1, head.size(), file);
    for (std::size_t i = 0; i < times; ++i) {
        std::fwrite(block.data(), 1, block.size(), file);
    }
    std::fwrite(tail.data(), 1, tail.size(), file);
    std::fclose(file);
}

std::string Header(std::int32_t count, std::int32_t size) {
    std::string header(544, '\0');
    std::memcpy(header.data(), "Lexiconarium Dictionary", 24);
    std::memcpy(header.data() + 536, &count, 4);
    std::memcpy(header.data() + 540, &size, 4);
    return header;
}

int failures = 0;

void Goal(bool met, const char* what) {
    std::printf("  goal: %s: %s\n", what, met ? "met" : "MISSED");
    failures += !met;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string before;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--before=", 9) == 0) {
            before = argv[i] + 9;
        }
    }
    const std::string convert = KEYLOOM_CONVERT;
    const std::string dict = KEYLOOM_BUNDLED_DICT;
    char folder[] = "/tmp/keyloom-bounds-XXXXXX";
    if (!mkdtemp(folder)) {
        return 1;
    }
    const std::string dir = folder;
    const std::string groups = dir + "/groups.txt";
    WriteRepeated(groups, "", "2-2-2-2-2-2-2-2-2-2\n", 256, "");

    std::vector<std::pair<std::string, std::string>> programs{{"after", convert}};
    if (!before.empty()) {
        programs.insert(programs.begin(), {"before", before});
    }
    std::printf("256 lines of 2-2-2-2-2-2-2-2-2-2 (a million results each):\n");
    for (const auto& [name, program] : programs) {
        Figures at[3][3];
        for (int jobs = 1; jobs <= 2; ++jobs) {
            const std::vector<std::string> command{program, "--dict", dict, "-j",
                                                   std::to_string(jobs)};
            at[jobs][0] = Run(command, groups, Out::Null);
            at[jobs][1] = Run(command, groups, Out::HeadOne);
            at[jobs][2] = Run(command, groups, Out::Full);
            std::printf(
                "  %-6s -j%d: > /dev/null %6.2f s %7.1f MiB peak; | head -1: first byte %5.2f s, "
                "exit %5.2f s; > /dev/full: exit %5.2f s (status %d)\n",
                name.c_str(), jobs, at[jobs][0].seconds, at[jobs][0].peakMiB, at[jobs][1].firstByte,
                at[jobs][1].seconds, at[jobs][2].seconds, at[jobs][2].status);
        }
        if (name == "after") {
            // Timings below a tenth of a second are the machine's noise.
            const auto within = [](double two, double one) {
                return two <= 2 * std::max(one, 0.1);
            };
            Goal(at[2][0].peakMiB <= 1.5 * at[1][0].peakMiB, "-j2 peak within 1.5x of -j1");
            Goal(within(at[2][1].firstByte, at[1][1].firstByte), "-j2 first byte within 2x of -j1");
            Goal(within(at[2][1].seconds, at[1][1].seconds), "-j2 | head -1 exit within 2x of -j1");
            Goal(within(at[2][2].seconds, at[1][2].seconds),
                 "-j2 > /dev/full exit within 2x of -j1");
        }
    }

    std::printf(
        "Hostile input, each to finish within a second or fail alone (in 6 GiB of address "
        "space):\n");
    const std::string longLine = dir + "/long-line.txt";
    WriteRepeated(longLine, "228\n", std::string(1 << 20, '2'), 200, "\n228\n");
    const std::string noNul = dir + "/no-nul.dat";
    WriteRepeated(noNul, Header(1 << 20, 1), std::string(1024, 'A'), 1024, "");
    const std::string sparse = dir + "/sparse.dat";
    WriteRepeated(sparse, Header(0x7FFFFFFF, 1), "", 0, "");
    if (truncate(sparse.c_str(), 544 + 0x7FFFFFFFll) != 0) {
        return 1;
    }
    const std::string one = dir + "/one.txt";
    WriteRepeated(one, "", "222\n", 1, "");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {"a 200 MB line between two numbers", {"--dict", dict}, longLine},
        {"a dictionary of 1 MiB without a NUL", {"--dict", noNul}, one},
        {"a sparse dictionary claiming 2 GiB", {"--dict", sparse}, one},
    };
    for (const auto& c : cases) {
        for (const auto& [name, program] : programs) {
            std::vector<std::string> command{program};
            command.insert(command.end(), c.args.begin(), c.args.end());
            const Figures figures = Run(command, c.input, Out::Null, 30, rlim_t{6} << 30);
            std::printf("  %-6s %-38s %6.2f s %7.1f MiB peak, status %d%s\n", name.c_str(), c.name,
                        figures.seconds, figures.peakMiB, figures.status,
                        figures.stopped ? " (killed at 30 s)" : "");
            if (name == "after") {
                Goal(figures.seconds < 1 && figures.status != 134, "under a second, no abort");
            }
        }
    }
    for (const auto& file : {groups, longLine, noNul, sparse, one}) {
        unlink(file.c_str());
    }
    rmdir(dir.c_str());
    return failures == 0 ? 0 : 1;
}
