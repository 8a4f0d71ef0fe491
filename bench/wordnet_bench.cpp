// The cost of the words' meanings for one 5x5 square (its 5 rows and 5 columns) on the installed
// WordNet: opening the database and looking up all ten words, as the Words dialog does each time
// it is shown, and the lookups alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/dictionary/WordNet.h"

namespace {

using quadlex::WordNet;

// A square of the shipped Medium list: rows, then columns.
const std::vector<std::string> kSquareWords = {"SMASH", "POLIO", "INTEL", "LEAVE", "LYRES",
                                               "SPILL", "MONEY", "ALTAR", "SIEVE", "HOLES"};

void BM_OpenAndDefineSquare(benchmark::State& state)
{
    if (!WordNet().Available()) {
        state.SkipWithError("no WordNet database (apt install wordnet-base)");
        return;
    }
    for (auto _ : state) {
        const WordNet wordnet;
        std::size_t glosses = 0;
        for (const std::string& w : kSquareWords)
            for (const auto& m : wordnet.Define(w))
                glosses += m.glosses.size();
        benchmark::DoNotOptimize(glosses);
    }
}
BENCHMARK(BM_OpenAndDefineSquare)->Unit(benchmark::kMillisecond);

void BM_DefineSquare(benchmark::State& state)
{
    const WordNet wordnet;
    if (!wordnet.Available()) {
        state.SkipWithError("no WordNet database (apt install wordnet-base)");
        return;
    }
    for (auto _ : state)
        for (const std::string& w : kSquareWords)
            benchmark::DoNotOptimize(wordnet.Define(w));
}
BENCHMARK(BM_DefineSquare)->Unit(benchmark::kMillisecond);

}  // namespace
