// WordNet's knowledge for the suggestions: loading phrases.dat (done at the
// first suggestion), asking it, WordNet lookups and building a topic.
//   build/bin/wordnet_bench --benchmark_min_time=0.2

#include <benchmark/benchmark.h>

#include "dictionary/Collocations.h"
#include "dictionary/WordNet.h"
#include "engine/Topic.h"

namespace {

using namespace keyloom;

void BM_CollocationLoad(benchmark::State& state) {
    for (auto _ : state) {
        TCollocations collocations(KEYLOOM_PHRASES);
        collocations.Load();
        benchmark::DoNotOptimize(collocations.Count());
    }
}
BENCHMARK(BM_CollocationLoad)->Unit(benchmark::kMillisecond);

void BM_IsCollocation(benchmark::State& state) {
    TCollocations collocations(KEYLOOM_PHRASES);
    collocations.Load();
    const std::pair<const char*, const char*> pairs[] = {
        {"HOT", "TUB"}, {"RED", "CROSS"}, {"SEE", "CROSS"}, {"GOT", "JUNK"}, {"MY", "APPLE"}};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [first, second] = pairs[i++ % 5];
        benchmark::DoNotOptimize(collocations.IsCollocation(first, second));
    }
}
BENCHMARK(BM_IsCollocation);

void BM_WordNetOpen(benchmark::State& state) {
    for (auto _ : state) {
        wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
        benchmark::DoNotOptimize(wordnet.Folder());
    }
}
BENCHMARK(BM_WordNetOpen)->Unit(benchmark::kMicrosecond);

void BM_WordNetBaseForms(benchmark::State& state) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    const char* words[] = {"flowers", "plumbing", "geese", "calls", "zebras", "running"};
    std::size_t i = 0;
    for (auto _ : state) {
        for (const auto pos : wordnet::kPartsOfSpeech) {
            benchmark::DoNotOptimize(wordnet.BaseForms(words[i % 6], pos));
        }
        ++i;
    }
}
BENCHMARK(BM_WordNetBaseForms)->Unit(benchmark::kMicrosecond);

void BM_TopicBuild(benchmark::State& state, const char* word) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildTopic(wordnet, {word}));
    }
}
BENCHMARK_CAPTURE(BM_TopicBuild, flowers, "flowers")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TopicBuild, plumbing, "plumbing")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TopicBuild, thing, "thing")->Unit(benchmark::kMillisecond);

void BM_TopicCloseness(benchmark::State& state) {
    wordnet::TWordNet wordnet(KEYLOOM_WORDNET_DIR);
    const auto topic = BuildTopic(wordnet, {"plumbing"});
    const char* words[] = {"PLUMBER", "SLUMBER", "PLUMBERS", "CALL", "FLOWERS", "PIPE"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(topic.Closeness(words[i++ % 6]));
    }
}
BENCHMARK(BM_TopicCloseness);

}  // namespace

BENCHMARK_MAIN();
