#include "engine/host/StopSignals.h"

#include <SDL.h>

#include <csignal>

namespace eng {

namespace {

volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previousTerm;
struct sigaction g_previousInt;

void onStopSignal(int signal) {
    g_received = signal;
}

void install(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: a run that does not stop at the first signal is killed by the next.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(signal, &action, &previous);
}

} // namespace

StopSignals::StopSignals() {
    g_received = 0;
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
    install(SIGTERM, g_previousTerm);
    install(SIGINT, g_previousInt);
}

StopSignals::~StopSignals() {
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
}

int StopSignals::received() {
    return g_received;
}

} // namespace eng
