// Speed of the difficulty levels on the shipped Medium list, 5×5, all words different.
//   LevelGenerate/<level>  one puzzle per seed, seeds 1..500: median and slowest in ms, and the
//                          givens per puzzle (level 1 Easy ... 4 Expert)
//   Rate/<level>           the rating of 100 of those puzzles each: median and slowest
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "ScriptedPrompter.h"
#include "core/dictionary/Dictionary.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/PuzzleMaker.h"
#include "core/search/SolutionCount.h"

namespace {

using namespace quadlex;
using Clock = std::chrono::steady_clock;

constexpr int kSeeds = 500;
constexpr int kRated = 100;

Dictionary& MediumList()
{
    static testing::ScriptedPrompter prompter;
    static Dictionary dic(prompter, QUADLEX_SOURCE_DIR "/data/");
    static const bool loaded = dic.LoadDicFile(QUADLEX_SOURCE_DIR "/data/General.Dic").ok;
    (void)loaded;
    return dic;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Report(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["cases"] = static_cast<double>(ms.size());
}

NewPuzzleSpec Spec(Difficulty level)
{
    NewPuzzleSpec spec;
    spec.N = 5;
    spec.Unique = true;
    spec.Level = level;
    return spec;
}

PuzzleMaker& Maker(Difficulty level)
{
    static std::map<Difficulty, PuzzleMaker> makers;
    auto it = makers.find(level);
    if (it == makers.end())
        it = makers.emplace(level, PuzzleMaker(Spec(level), MediumList().WholeWordsOfLength(5),
                                               CountWords(MediumList(), 5, CountRule::Completion)))
                 .first;
    return it->second;
}

std::optional<MadePuzzle> MakeOne(Difficulty level, std::uint64_t seed)
{
    Random random(seed);
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    return Maker(level).Next(random, hooks, [](std::int64_t) { return true; });
}

void LevelGenerate(benchmark::State& state)
{
    const auto level = static_cast<Difficulty>(state.range(0));
    std::vector<double> ms;
    double givens = 0;
    int failed = 0;
    for (auto _ : state) {
        ms.clear();
        givens = 0;
        failed = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const auto start = Clock::now();
            const std::optional<MadePuzzle> made = MakeOne(level, static_cast<std::uint64_t>(seed));
            ms.push_back(Ms(Clock::now() - start));
            if (made)
                givens += CountLetters(made->Start);
            else
                ++failed;
        }
    }
    Report(state, ms);
    state.counters["givens_mean"] = givens / (kSeeds - failed);
    state.counters["failed"] = failed;
}

void Rate(benchmark::State& state)
{
    const auto level = static_cast<Difficulty>(state.range(0));
    const LevelWords words(CountWords(MediumList(), 5, CountRule::Completion), 5);
    std::vector<MadePuzzle> puzzles;
    for (int seed = 1; seed <= kRated; ++seed)
        if (std::optional<MadePuzzle> made = MakeOne(level, static_cast<std::uint64_t>(seed)))
            puzzles.push_back(*made);
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const MadePuzzle& p : puzzles) {
            std::string pool;
            for (std::size_t i = 0; i < p.Square.size(); ++i)
                if (p.Start[i] == '.')
                    pool += p.Square[i];
            int stop = 0;
            std::int64_t tests = 0;
            SearchHooks hooks{{}, stop, tests};
            const auto start = Clock::now();
            benchmark::DoNotOptimize(RatePuzzle(words, p.Start, pool, hooks));
            ms.push_back(Ms(Clock::now() - start));
        }
    }
    Report(state, ms);
}

}  // namespace

BENCHMARK(LevelGenerate)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Rate)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(3);
