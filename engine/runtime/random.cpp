/*
 * Draws numbers by stepping one shared 64-bit counter and scrambling a copy of it, so the counter
 * alone fixes what follows.
 */
#include "engine/runtime/random.h"

#include "engine/runtime/singleton.h"

namespace engine {
namespace {

struct generator {
    std::uint64_t state = 1;
};

} // namespace

// SplitMix64: small, fast and the same on every machine.
double random() {
    std::uint64_t bits = instance<generator>().state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1.0p-53;
}

void seed_random(std::uint64_t in_seed) { instance<generator>().state = in_seed; }

std::uint64_t random_state() { return instance<generator>().state; }

} // namespace engine
