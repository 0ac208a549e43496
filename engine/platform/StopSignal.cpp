#include "engine/platform/StopSignal.h"

#include <csignal>

namespace xPlatform {

namespace {

// Written by the handler, read by the main loop: the one thing a handler may safely do.
volatile std::sig_atomic_t g_noted = 0;

extern "C" void NoteStopSignal(int signal) { g_noted = signal; }

// Whether the signal is ignored (SIG_IGN) as the process stands.
bool Ignored(int signal) {
    struct sigaction current = {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void Install(int signal, void (*handler)(int), int flags) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchStopSignals() {
    // A signal the process was started with ignored stays ignored: a shell starts a background job
    // so that the terminal's Ctrl-C does not reach it. Only this module installs a handler, so an
    // ignored signal is one the process found so.
    // SA_RESTART: reads and writes in progress go on rather than fail with EINTR.
    for (int signal : {SIGINT, SIGTERM})
        if (!Ignored(signal)) Install(signal, NoteStopSignal, SA_RESTART);
}

int StopSignal() { return g_noted; }

int StopSignalExitCode(int signal) { return 128 + signal; }

const char* StopSignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

void ResetStopSignals() {
    for (int signal : {SIGINT, SIGTERM}) Install(signal, SIG_DFL, 0);
    g_noted = 0;
}

}  // namespace xPlatform
