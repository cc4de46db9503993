#pragma once

#include <cstdint>

namespace engine {

// The one source of chance: uniform in [0, 1).
double random();

// The same seed gives the same numbers. A fresh program starts from seed 1.
void seed_random(std::uint64_t in_seed);

// Where the numbers stand: seeding with it again gives the same numbers that come next.
std::uint64_t random_state();

} // namespace engine
