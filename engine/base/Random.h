// The one random generator of the whole program: POSIX lrand48, seeded once by the host.
#pragma once

#include <cstdint>

namespace eng {

void seedRandom(long seed);
// The next non-negative 31-bit value of lrand48.
long nextRandom();

} // namespace eng
