// How long the window takes to show a long result list: ClearResult, then
// AddResultLines, then the one redraw of the result box.
//   build/bin/window_bench --benchmark_min_time=0.5

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/MainForm.h"
#include "engine/WordSearch.h"
#include "platform/Application.h"

namespace {

// n results of one width, in list order, like the search's output.
keyloom::TResultList Results(std::size_t n) {
    constexpr std::size_t kWidth = 14;
    std::string buffer;
    buffer.reserve(n * kWidth);
    std::vector<std::uint32_t> order(n);
    char line[32];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(line, sizeof line, "1-800-%08zu", i);
        buffer.append(line, kWidth);
        order[i] = std::uint32_t(i);
    }
    return keyloom::TResultList(kWidth, std::move(buffer), std::move(order));
}

keyloom::TForm1& Window() {
    static const auto form = [] {
        auto window = std::make_unique<keyloom::TForm1>(KEYLOOM_PROGRAM_DIR);
        window->Timer1->stop();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "the window was not shown\n");
        }
        return window;
    }();
    return *form;
}

void BM_AddResultLines(benchmark::State& state) {
    keyloom::TForm1& form = Window();
    const keyloom::TResultList results = Results(std::size_t(state.range(0)));
    for (auto _ : state) {
        form.ClearResult();
        form.AddResultLines(results);
        form.MemoResult->repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddResultLines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same lines one at a time, for comparison.
void BM_AddResultLineEach(benchmark::State& state) {
    keyloom::TForm1& form = Window();
    const keyloom::TResultList results = Results(std::size_t(state.range(0)));
    for (auto _ : state) {
        form.ClearResult();
        for (std::size_t i = 0; i < results.size(); ++i) {
            form.AddResultLine(std::string(results[i]));
        }
        form.MemoResult->repaint();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddResultLineEach)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    keyloom::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Keyloom"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
