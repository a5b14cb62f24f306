// keyloom-convert end to end, run as a user runs it, beside the engine's own
// figures for the same work, in one run:
//   build/bin/convert_bench [--before=OLD/keyloom-convert] [benchmark flags]
// With --before, every process figure is taken for the older program too.
// Counters: cpu_ms (the process's user + system time), peak_MiB (its
// largest resident size), engine_ms (search and sort plus writing the same
// bytes, in this process), x_engine (the process against that, by CPU
// time), bytes_per_result (peak beyond a run that only loads the words),
// us_per_number (a batch beyond the load), speedup (-j2 against -j1) and
// two_processes_speedup (what the machine gives two processes at once).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/WordSearch.h"

extern char** environ;

namespace {

struct Run {
    double wall = 0;  // seconds
    double cpu = 0;   // seconds, user + system
    double peakMiB = 0;
};

struct Job {
    std::vector<std::string> command;  // the program, then its arguments
    std::string input;
};

// The jobs run side by side, each with standard input from its file and
// output to /dev/null; no shell.  The time until the last ends, the CPU
// time of all, the largest peak.
Run Spawn(const std::vector<Job>& jobs) {
    Run run;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (const auto& job : jobs) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, job.input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        for (const auto& a : job.command) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            std::fprintf(stderr, "cannot run %s\n", argv[0]);
            std::exit(1);
        }
        posix_spawn_file_actions_destroy(&actions);
        pids.push_back(pid);
    }
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    for (const pid_t pid : pids) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.cpu += seconds(usage.ru_utime) + seconds(usage.ru_stime);
        run.peakMiB = std::max(run.peakMiB, double(usage.ru_maxrss) / 1024);
    }
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// A child's peak memory starts from that of the process that spawned it
// (it shares its memory until it runs the program), so the programs are
// started by a small process forked before this one loads anything.
class Launcher {
  public:
    void Start() {
        int requests[2];
        int replies[2];
        if (pipe(requests) != 0 || pipe(replies) != 0) {
            std::exit(1);
        }
        if (fork() == 0) {
            close(requests[1]);
            close(replies[0]);
            Serve(requests[0], replies[1]);
            _exit(0);
        }
        close(requests[0]);
        close(replies[1]);
        to_ = requests[1];
        from_ = replies[0];
    }

    Run Launch(const std::vector<Job>& jobs) {
        // Each job: its words, its input, then an empty word.
        std::string request;
        for (const auto& job : jobs) {
            for (const auto& part : job.command) {
                request += part + '\0';
            }
            request += job.input + '\0' + '\0';
        }
        const std::uint64_t size = request.size();
        Run run;
        if (!WriteAll(to_, &size, sizeof size) || !WriteAll(to_, request.data(), size) ||
            !ReadAll(from_, &run, sizeof run)) {
            std::exit(1);
        }
        return run;
    }

  private:
    static bool WriteAll(int fd, const void* data, std::size_t size) {
        return write(fd, data, size) == static_cast<ssize_t>(size);
    }
    static bool ReadAll(int fd, void* data, std::size_t size) {
        auto* bytes = static_cast<char*>(data);
        while (size > 0) {
            const ssize_t n = read(fd, bytes, size);
            if (n <= 0) {
                return false;
            }
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }
    static void Serve(int from, int to) {
        for (std::uint64_t size = 0; ReadAll(from, &size, sizeof size);) {
            std::string request(size, '\0');
            if (!ReadAll(from, request.data(), size)) {
                return;
            }
            std::vector<Job> jobs(1);
            for (std::size_t at = 0; at < request.size();) {
                const auto end = request.find('\0', at);
                std::string part = request.substr(at, end - at);
                at = end + 1;
                if (!part.empty()) {
                    jobs.back().command.push_back(std::move(part));
                    continue;
                }
                jobs.back().input = jobs.back().command.back();
                jobs.back().command.pop_back();
                jobs.emplace_back();
            }
            jobs.pop_back();
            const Run run = Spawn(jobs);
            WriteAll(to, &run, sizeof run);
        }
    }

    int to_ = -1;
    int from_ = -1;
};

Launcher launcher;

Run RunProcess(const std::string& program, std::vector<std::string> args,
               const std::string& input = "/dev/null") {
    args.insert(args.begin(), program);
    return launcher.Launch({{args, input}});
}

// The best of a few runs: the machine is shared, and the least is what
// the work itself costs.
Run Best(const std::string& program, const std::vector<std::string>& args,
         const std::string& input = "/dev/null", int runs = 3) {
    Run best = RunProcess(program, args, input);
    for (int i = 1; i < runs; ++i) {
        const Run run = RunProcess(program, args, input);
        best.wall = std::min(best.wall, run.wall);
        best.cpu = std::min(best.cpu, run.cpu);
        best.peakMiB = std::min(best.peakMiB, run.peakMiB);
    }
    return best;
}

double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

keyloom::TDictionary& Bundled() {
    static keyloom::TDictionary dictionary;
    if (!dictionary.IsLoaded()) {
        dictionary.Open(KEYLOOM_BUNDLED_DICT);
        dictionary.LoadWords();
    }
    return dictionary;
}

struct EngineFigures {
    double seconds = 0;  // CPU: search and sort, plus writing the bytes
    std::size_t results = 0;
};

// What the engine itself takes for the number, in this process: the
// search with its sort, and writing the results' bytes line by line.
EngineFigures Engine(const std::string& number) {
    EngineFigures best{1e9, 0};
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (int i = 0; i < 3; ++i) {
        const double start = CpuNow();
        const auto results = keyloom::SearchWords(Bundled(), number);
        const double searched = CpuNow();
        std::string line(results.Width(), '\0');
        for (std::size_t r = 0; r < results.size(); ++r) {
            results.CopyTo(r, line.data());
            std::fwrite(line.data(), 1, line.size(), sink);
            std::fputc('\n', sink);
        }
        std::fflush(sink);
        best.seconds = std::min(best.seconds, CpuNow() - start);
        best.results = results.size();
        benchmark::DoNotOptimize(searched);
    }
    std::fclose(sink);
    return best;
}

std::string Program(const std::string& which);

// One figure of a process: its time as the benchmark's, the rest counters.
void Report(benchmark::State& state, const Run& run) {
    state.SetIterationTime(run.wall);
    state.counters["cpu_ms"] = run.cpu * 1e3;
    state.counters["peak_MiB"] = run.peakMiB;
}

void BM_Load(benchmark::State& state, const std::string& which) {
    for (auto _ : state) {
        Report(state, Best(Program(which), {"228"}, "/dev/null", 5));
    }
}

void BM_Groups(benchmark::State& state, const std::string& which, const std::string& number) {
    const EngineFigures engine = Engine(number);
    const Run loaded = Best(Program(which), {"228"});
    for (auto _ : state) {
        const Run run = Best(Program(which), {number});
        Report(state, run);
        state.counters["engine_ms"] = engine.seconds * 1e3;
        state.counters["x_engine"] = run.cpu / engine.seconds;
        state.counters["bytes_per_result"] =
            (run.peakMiB - loaded.peakMiB) * 1024 * 1024 / double(engine.results);
    }
}

std::string Numbers(std::size_t count, int digits, const char* alphabet, unsigned seed) {
    char pattern[] = "/tmp/keyloom-bench-XXXXXX";
    const int fd = mkstemp(pattern);
    close(fd);
    std::mt19937 random(seed);
    std::string text;
    const std::size_t letters = std::strlen(alphabet);
    for (std::size_t i = 0; i < count; ++i) {
        for (int d = 0; d < digits; ++d) {
            text += alphabet[random() % letters];
        }
        text += '\n';
    }
    std::ofstream(pattern) << text;
    return pattern;
}

constexpr std::size_t kBatch = 100'000;

void BM_Batch(benchmark::State& state, const std::string& which) {
    const std::string input = Numbers(kBatch, 7, "23456789", 7);
    const Run loaded = Best(Program(which), {"228"}, "/dev/null", 5);
    for (auto _ : state) {
        const Run run = Best(Program(which), {}, input);
        Report(state, run);
        state.counters["us_per_number"] = (run.wall - loaded.wall) / kBatch * 1e6;
        state.counters["cpu_us_per_number"] = (run.cpu - loaded.cpu) / kBatch * 1e6;
    }
    std::remove(input.c_str());
}

// --jobs 2 against --jobs 1, and beside it what two cores give two
// processes with half the numbers each: on a machine whose cores are busy
// with other work, that is the most threads can give.
void BM_SuggestJobs(benchmark::State& state, const std::string& which) {
    const std::string input = Numbers(kBatch, 10, "0123456789", 10);
    const std::string first = Numbers(kBatch / 2, 10, "0123456789", 10);
    const std::string second = Numbers(kBatch / 2, 10, "0123456789", 11);
    for (auto _ : state) {
        const std::vector<std::string> suggest = {Program(which), "--suggest", "--jobs=1"};
        const Run one = launcher.Launch({{suggest, input}});
        const Run halves = launcher.Launch({{suggest, first}, {suggest, second}});
        const Run two = RunProcess(Program(which), {"--suggest", "--jobs=2"}, input);
        Report(state, two);
        state.counters["wall_j1_s"] = one.wall;
        state.counters["cpu_j1_s"] = one.cpu;
        state.counters["speedup"] = one.wall / two.wall;
        state.counters["two_processes_speedup"] = one.wall / halves.wall;
    }
    for (const auto& file : {input, first, second}) {
        std::remove(file.c_str());
    }
}

std::string before;

std::string Program(const std::string& which) {
    return which == "before" ? before : KEYLOOM_CONVERT;
}

void Register(const std::string& which) {
    const std::string ten = "2-2-2-2-2-2-2-2-2-2";
    const std::string eleven = ten + "-2";
    benchmark::RegisterBenchmark(("Load_228/" + which).c_str(), BM_Load, which)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (const auto& [name, number] :
         {std::pair{"TenGroups", ten}, std::pair{"ElevenGroups", eleven}}) {
        benchmark::RegisterBenchmark((std::string(name) + "/" + which).c_str(), BM_Groups, which,
                                     number)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("Batch100k_7digits/" + which).c_str(), BM_Batch, which)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    if (which != "before") {  // the older program has no --jobs
        benchmark::RegisterBenchmark(("Suggest100k_jobs2/" + which).c_str(), BM_SuggestJobs, which)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
    launcher.Start();
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--before=", 9) == 0) {
            before = argv[i] + 9;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    Register("now");
    if (!before.empty()) {
        Register("before");
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
