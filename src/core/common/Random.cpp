/*
 * Draws bounded numbers from a 64-bit engine; the program-wide instance is built on first use and
 * seeded from the clock.
 */
#include "core/common/Random.h"

#include <chrono>

namespace quadlex {

int Random::below(int bound)
{
    return DrawBelow([this] { return static_cast<std::uint64_t>(m_engine()); }, bound);
}

std::uint64_t Random::clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

Random& ProgramRandom()
{
    static Random random(Random::clockSeed());
    return random;
}

}  // namespace quadlex
