// How long the window takes to show a long result list: ClearResult, then
// AddResultLines, then the one redraw of the result box; and Convert on
// the bundled dictionary, from the press to the box drawn with every line.
//   build/bin/window_bench --benchmark_min_time=0.5

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/MainForm.h"
#include "app/ResultBox.h"
#include "engine/WordSearch.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"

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

// One window for every benchmark, closed by main while the application
// still exists: a widget outliving it crashes at exit.
std::unique_ptr<keyloom::TForm1> window;

keyloom::TForm1& Window() {
    if (!window) {
        window = std::make_unique<keyloom::TForm1>(KEYLOOM_PROGRAM_DIR);
        window->Timer1->stop();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "the window was not shown\n");
        }
    }
    return *window;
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
BENCHMARK(BM_AddResultLines)
    ->Arg(1000000)
    ->Arg(4000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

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

// Convert through the window, as the user runs it: the number's results
// from the bundled dictionary, listed and drawn.
void BM_ConvertListed(benchmark::State& state, const char* number) {
    keyloom::TForm1& form = Window();
    std::size_t lines = 0;
    for (auto _ : state) {
        form.EditPhone->setText(QString::fromLatin1(number));
        form.Button1Click();
        form.MemoResult->repaint();
        lines = std::size_t(form.MemoResult->blockCount());
    }
    state.counters["lines"] = double(lines);
    state.SetItemsProcessed(state.iterations() * std::int64_t(lines));
}
BENCHMARK_CAPTURE(BM_ConvertListed, 127999, "1-8-0-0-3-5-6-9-3-7-7")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ConvertListed, 1048575, "2-2-2-2-2-2-2-2-2-2")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ConvertListed, 4194303, "2-2-2-2-2-2-2-2-2-2-2")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    keyloom::TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Keyloom"));
    // A refused number must not wait for a click on a box nobody sees.
    keyloom::TMessageBoxSeam::SetHandler([](const QString&, const QString& text) {
        std::fprintf(stderr, "box: %s\n", qPrintable(text));
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    return 0;
}
