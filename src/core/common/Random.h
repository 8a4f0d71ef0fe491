#pragma once
// The program-wide random number generator: seeded from the clock at start-up, it serves the
// generator and the hints. Tests and the command line seed it to repeat a run.
#include <cstdint>
#include <random>

namespace quadlex {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}
    // A uniform integer in [0, bound); bound must be positive.
    int below(int bound);
    void seed(std::uint64_t seed) { m_engine.seed(seed); }
    static std::uint64_t clockSeed();

private:
    std::mt19937_64 m_engine;
};

// The one generator of the running program.
Random& ProgramRandom();

}  // namespace quadlex
