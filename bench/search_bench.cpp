// Word search speed on the bundled dictionary:
//   build/bin/search_bench --benchmark_min_time=0.2

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

#include "engine/Suggest.h"
#include "engine/WordSearch.h"
#include "support/PlainSearch.h"

namespace {

using keyloom::TDictionary;

TDictionary& Bundled() {
    static TDictionary dictionary;
    if (!dictionary.IsLoaded()) {
        dictionary.Open(KEYLOOM_BUNDLED_DICT);
        dictionary.WordsOf("2");  // load outside the timings
    }
    return dictionary;
}

const char* const kRealistic[] = {"1-800-356-9377", "1-800-3569377",  "555-2665", "2255-63",
                                  "4357",           "1-888-6345-968", "228-7883"};

void BM_GroupLookupIndexed(benchmark::State& state) {
    auto& dictionary = Bundled();
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.WordsOf("3569377"));
    }
}
BENCHMARK(BM_GroupLookupIndexed);

void BM_GroupLookupScan(benchmark::State& state) {
    auto& dictionary = Bundled();
    for (auto _ : state) {
        std::int32_t cursor = 0;
        for (auto w = dictionary.FindFirst(cursor, "3569377"); !w.empty();
             w = dictionary.FindNext(cursor, "3569377")) {
            benchmark::DoNotOptimize(w);
        }
    }
}
BENCHMARK(BM_GroupLookupScan);

void BM_SearchRealistic(benchmark::State& state) {
    auto& dictionary = Bundled();
    for (auto _ : state) {
        for (const char* number : kRealistic) {
            benchmark::DoNotOptimize(keyloom::SearchWords(dictionary, number));
        }
    }
}
BENCHMARK(BM_SearchRealistic)->Unit(benchmark::kMillisecond);

void BM_PlainSearchRealistic(benchmark::State& state) {
    auto& dictionary = Bundled();
    for (auto _ : state) {
        for (const char* number : kRealistic) {
            benchmark::DoNotOptimize(keyloom::testing::PlainSearch(dictionary, number));
        }
    }
}
BENCHMARK(BM_PlainSearchRealistic)->Unit(benchmark::kMillisecond);

// Ten one-digit groups: about a million results of 19 bytes.
constexpr const char* kExplosive = "2-2-2-2-2-2-2-2-2-2";

void BM_SearchExplosive(benchmark::State& state) {
    auto& dictionary = Bundled();
    std::size_t count = 0;
    for (auto _ : state) {
        auto results = keyloom::SearchWords(dictionary, kExplosive);
        count = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["results"] = static_cast<double>(count);
}
BENCHMARK(BM_SearchExplosive)->Unit(benchmark::kMillisecond);

// What just writing the explosive number's output costs, line by line.
void BM_WriteExplosiveOutput(benchmark::State& state) {
    const auto results = keyloom::SearchWords(Bundled(), kExplosive);
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::string line(results.Width(), '\0');
    for (auto _ : state) {
        for (std::size_t i = 0; i < results.size(); ++i) {
            results.CopyTo(i, line.data());
            std::fwrite(line.data(), 1, line.size(), sink);
            std::fputc('\n', sink);
        }
        std::fflush(sink);
    }
    std::fclose(sink);
}
BENCHMARK(BM_WriteExplosiveOutput)->Unit(benchmark::kMillisecond);

long PeakRssKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Forty one-digit groups would give about 10^24 results: refused at once,
// and the peak memory does not grow.
void BM_RefusedNumber(benchmark::State& state) {
    auto& dictionary = Bundled();
    std::string number = "2";
    for (int i = 0; i < 39; ++i) {
        number += "-2";
    }
    const long before = PeakRssKiB();
    for (auto _ : state) {
        try {
            keyloom::SearchWords(dictionary, number);
        } catch (const keyloom::Exception& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.counters["peak_rss_growth_KiB"] = static_cast<double>(PeakRssKiB() - before);
}
BENCHMARK(BM_RefusedNumber);

// Grouping suggestions for a 10- and a 20-digit number.
void BM_Suggest(benchmark::State& state) {
    auto& dictionary = Bundled();
    const std::string number = state.range(0) == 10 ? "8003569377" : "18003569377-5552665-22";
    for (auto _ : state) {
        benchmark::DoNotOptimize(keyloom::SuggestPhonewords(dictionary, number));
    }
}
BENCHMARK(BM_Suggest)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_FirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        TDictionary dictionary;
        dictionary.Open(KEYLOOM_BUNDLED_DICT);
        benchmark::DoNotOptimize(dictionary.WordsOf("228"));
    }
}
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
