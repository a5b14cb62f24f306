#include "tools/convert/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace keyloom {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStop(int signal) {
    stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = NoteStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no SA_RESTART
        ::sigaction(signal, &action, nullptr);
    }
}

bool StopRequested() {
    return stopSignal != 0;
}

void EndIfStopped() {
    if (const int signal = stopSignal; signal != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

}  // namespace keyloom
