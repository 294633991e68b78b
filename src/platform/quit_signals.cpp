#include "platform/quit_signals.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t gQuitSignalled = 0;

extern "C" void noteQuitSignal(int) {
    gQuitSignalled = 1;
}

}  // namespace

void catchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    // A write under way is resumed, not cut short by the signal.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitSignalled() {
    return gQuitSignalled != 0;
}

}  // namespace platform
