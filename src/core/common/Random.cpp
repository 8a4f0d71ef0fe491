#include "common/Random.h"

#include <chrono>

namespace quadlex {

int Random::below(int bound)
{
    std::uniform_int_distribution<int> dist(0, bound - 1);
    return dist(m_engine);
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
