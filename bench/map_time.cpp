// Time from exec to the first window mapped, for each program given, in
// turns, on the X display of $DISPLAY.  Prints the median of the runs and,
// for each program but the last, the median of its time over the last
// program's in the same turn: on a busy machine the pairs share the load.
//   map_time RUNS PROGRAM [-- PROGRAM ...]

#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// Milliseconds until the program's first top-level window is mapped, or -1.
double TimeToMap(xcb_connection_t* connection, const std::vector<char*>& program) {
    const auto start = TClock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program[0], nullptr, nullptr, program.data(), environ) != 0) {
        return -1;
    }
    double ms = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
            break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [-- PROGRAM ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1) {
        std::fprintf(stderr, "%s: RUNS must be a positive number\n", argv[0]);
        return 2;
    }
    std::vector<std::vector<char*>> programs(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            programs.emplace_back();
        } else {
            programs.back().push_back(argv[i]);
        }
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::vector<char*> program = programs[p];
            program.push_back(nullptr);
            times[p].push_back(TimeToMap(connection, program));
        }
    }
    const std::vector<double>& yardstick = times.back();
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run) {
            if (times[p][run] > 0 && yardstick[run] > 0) {
                ratios.push_back(times[p][run] / yardstick[run]);
            }
        }
        std::vector<double> t = times[p];
        std::sort(t.begin(), t.end());
        std::printf("%-40s median %7.1f ms  (min %.1f, max %.1f, %d runs)", programs[p][0],
                    t[t.size() / 2], t.front(), t.back(), runs);
        if (p + 1 < programs.size() && !ratios.empty()) {
            std::sort(ratios.begin(), ratios.end());
            std::printf("  paired ratio %.2fx (quartiles %.2f, %.2f)", ratios[ratios.size() / 2],
                        ratios[ratios.size() / 4], ratios[ratios.size() * 3 / 4]);
        }
        std::printf("\n");
    }
    xcb_disconnect(connection);
    return 0;
}
