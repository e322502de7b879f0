/*
 * Wraps the C library's process-wide generator, so equal seeds repeat the same sequence.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace eng {

void seedRandom(long seed) { srand48(seed); }

long nextRandom() { return lrand48(); }

} // namespace eng
