/* The frame clock of bench/targets: loaded with LD_PRELOAD into a headless, drawn run, it stands
 * in for glFinish, which the headless host calls once a frame to hand the frame to the driver,
 * and writes one line a frame to the file named by BENCH_FRAME_CLOCK: the frame number, the
 * milliseconds since the previous frame was handed over (the whole loop: input, update, draw),
 * and the main thread's CPU milliseconds in that time (what a loaded machine does not inflate).
 * The first frame, which starts the process, is left out. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static FILE* out;
static double previous = -1;
static double previousCpu;
static unsigned long frame;

static double msOf(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

__attribute__((constructor)) static void openClock(void) {
    const char* path = getenv("BENCH_FRAME_CLOCK");
    if (path && *path)
        out = fopen(path, "w");
}

__attribute__((destructor)) static void closeClock(void) {
    if (out)
        fclose(out);
}

void glFinish(void) {
    static void (*real)(void);
    if (!real)
        real = (void (*)(void))dlsym(RTLD_NEXT, "glFinish");
    real();
    const double now = msOf(CLOCK_MONOTONIC), cpu = msOf(CLOCK_THREAD_CPUTIME_ID);
    ++frame;
    if (out && previous >= 0)
        fprintf(out, "%lu\t%.3f\t%.3f\n", frame, now - previous, cpu - previousCpu);
    previous = now;
    previousCpu = cpu;
}
