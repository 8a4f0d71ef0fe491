#pragma once
// The program-wide random number generator: seeded from the clock at start-up, it serves the
// generator and the hints. Tests and the command line seed it to repeat a run.
//
// A seed gives the same draws with every standard library: the engine is mt19937_64, whose
// output the C++ standard fixes, and the bounded draw is our own (DrawBelow), not
// std::uniform_int_distribution, whose algorithm each library chooses. The puzzle of the day
// depends on this.
#include <cstdint>
#include <random>

namespace quadlex {

// A uniform integer in [0, bound) from a source of uniform 64-bit words: the first word x with
// x >= 2^64 mod bound, taken mod bound. The words below that threshold are drawn again, so that
// every result has the same number of words behind it. `bound` must be positive.
template <class NextWord>
int DrawBelow(NextWord&& next, int bound)
{
    const auto b = static_cast<std::uint64_t>(bound);
    const std::uint64_t threshold = (0 - b) % b;   // 2^64 mod b
    std::uint64_t x = next();
    while (x < threshold)
        x = next();
    return static_cast<int>(x % b);
}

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
