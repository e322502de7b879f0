// The game's millisecond clock. It reads the engine's current clock, so headless runs in
// simulated time see exact frame times (frame n at n * 1000 / 60 ms, rounded down). The value
// wraps at 2^32: callers subtract times as unsigned values, which keeps differences right
// across the wrap.
#pragma once

unsigned int GE_GetTime();
