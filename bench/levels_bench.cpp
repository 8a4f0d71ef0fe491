// Speed of the difficulty levels and everyday words on the shipped Medium list, 5×5, all words
// different.
//   LevelGenerate/<level>/<everyday>  one puzzle per seed, seeds 1..500: median and slowest in
//                          ms, and the givens per puzzle (level 0 none, 1 Easy ... 4 Expert;
//                          everyday 1: everyday words only)
//   Rate/<level>           the rating of 100 of the level's puzzles: median and slowest
//   EverydaySpread         1,000 everyday squares (seeds 1..1000): the share of them that holds
//                          the most frequent word, and the squares among them (a square and its
//                          transpose once); then the same share over the first 1,000 different
//                          squares
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedLists.h"
#include "core/dictionary/Dictionary.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/EverydaySquares.h"
#include "core/search/PuzzleMaker.h"
#include "core/search/SolutionCount.h"

namespace {

using namespace quadlex;
using Clock = std::chrono::steady_clock;

constexpr int kSeeds = 500;
constexpr int kRated = 100;

// Index 0 of kShippedLists is General.Dic. The first call loads it and later calls return the same
// Dictionary, so the benchmarks here share one copy.
Dictionary& MediumList() { return bench::ShippedList(0); }

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// `ms` is taken by value, so sorting leaves the caller's order alone. It must hold at least one
// time. With an even count the median is the upper of the two middle values: for 500 times it is
// index 250, the 251st smallest.
void Report(benchmark::State& state, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["cases"] = static_cast<double>(ms.size());
}

// The table is moved in only when its read returns ReadOutcome::Read; otherwise the member stays
// as EverydaySource constructs it.
EverydaySource MediumEveryday()
{
    EverydaySource everyday;
    std::string error;
    ReadWordLevels(QUADLEX_SOURCE_DIR "/data/General.Dic", 5, everyday.Levels, error);
    EverydayTable table;
    if (ReadEverydayTable(QUADLEX_SOURCE_DIR "/data/General.Dic", table, error) == ReadOutcome::Read)
        everyday.Table = std::move(table);
    return everyday;
}

// Keeps one maker per pair of level and everyday flag. The first request for a pair pays for both
// word passes and the everyday read; later ones only look it up. Map nodes do not move, so a
// returned reference stays valid as more pairs are added.
PuzzleMaker& Maker(Difficulty level, bool everyday)
{
    static std::map<std::pair<Difficulty, bool>, PuzzleMaker> makers;
    auto it = makers.find({level, everyday});
    if (it == makers.end()) {
        PuzzleRecipe recipe;
        recipe.N = 5;
        // MostFrequentShare relies on this: a word standing twice in one square would be counted
        // twice for it.
        recipe.Unique = true;
        recipe.Level = level;
        recipe.Everyday = everyday;
        it = makers
                 .emplace(std::pair{level, everyday},
                          PuzzleMaker(recipe, MediumList().WholeWordsOfLength(5),
                                      CountWords(MediumList(), 5, CountRule::Completion), MediumEveryday()))
                 .first;
    }
    return it->second;
}

// Random is seeded afresh on each call, so a seed's random numbers do not depend on how many the
// seeds before it used up.
std::optional<MadePuzzle> MakeOne(Difficulty level, bool everyday, std::uint64_t seed)
{
    Random random(seed);
    int stop = 0;
    std::int64_t tries = 0;
    SearchHooks hooks{{}, stop, tries};
    return Maker(level, everyday).Next(random, hooks, [](std::int64_t) { return true; });
}

void LevelGenerate(benchmark::State& state)
{
    const auto level = static_cast<Difficulty>(state.range(0));
    const bool everyday = state.range(1) == 1;
    std::vector<double> ms;
    double givens = 0;
    int failed = 0;
    for (auto _ : state) {
        // All three totals restart with each pass, so the counters describe the last pass only.
        ms.clear();
        givens = 0;
        failed = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const auto start = Clock::now();
            const std::optional<MadePuzzle> made = MakeOne(level, everyday, static_cast<std::uint64_t>(seed));
            ms.push_back(Ms(Clock::now() - start));
            if (made)
                givens += CountLetters(made->Start);
            else
                ++failed;
        }
    }
    Report(state, ms);
    // Seeds that gave no puzzle are left out of the mean, though their time stays in `ms`: 4900
    // givens with 10 failures make 4900 / 490 = 10.
    state.counters["givens_mean"] = givens / (kSeeds - failed);
    state.counters["failed"] = failed;
}

void Rate(benchmark::State& state)
{
    const auto level = static_cast<Difficulty>(state.range(0));
    const LevelWords words(CountWords(MediumList(), 5, CountRule::Completion), 5);
    // The puzzles are made ahead of the timed loop, so only rating is measured. Seeds without a
    // puzzle are skipped, and "cases" can then be below kRated.
    std::vector<MadePuzzle> puzzles;
    for (int seed = 1; seed <= kRated; ++seed)
        if (std::optional<MadePuzzle> made = MakeOne(level, false, static_cast<std::uint64_t>(seed)))
            puzzles.push_back(*made);
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const MadePuzzle& p : puzzles) {
            // The pool is the square's letters at the cells the start leaves open, gathered before
            // the clock starts. A row ABCDE that starts as A..D. adds BCE.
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

// The share of `squares` that holds the word found in most of them.
double MostFrequentShare(const std::vector<std::string>& squares)
{
    std::map<std::string, int> holding;
    for (const std::string& s : squares)
        for (const std::string& w : RowAndColumnWords(s, 5))
            ++holding[w];   // every word of a square differs from the others
    int most = 0;
    for (const auto& [word, count] : holding)
        most = std::max(most, count);
    // A word held by 60 of 1000 squares gives 0.06.
    return static_cast<double>(most) / static_cast<double>(squares.size());
}

void EverydaySpread(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> drawn;
        std::vector<std::string> different;
        std::set<std::string> seen;
        // A seed adds at most one different square, so the loop runs through at least seeds
        // 1..1000 and `drawn` ends with exactly 1000 entries, repeats included.
        for (int seed = 1; different.size() < 1000; ++seed) {
            const std::optional<MadePuzzle> made = MakeOne(Difficulty::None, true, static_cast<std::uint64_t>(seed));
            // The smaller of the two strings stands for both, so a square and its transpose meet
            // as one entry in `seen`.
            const std::string once = std::min(made->Square, Transposed(made->Square, 5));
            if (seed <= 1000)
                drawn.push_back(once);
            if (seen.insert(once).second)
                different.push_back(once);
            // Overwritten on each draw; the value left is the seed that brought the 1000th
            // different square, 1250 if 250 draws were repeats.
            state.counters["draws_for_1000_different"] = seed;
        }
        state.counters["share_of_1000"] = MostFrequentShare(drawn);
        state.counters["different_in_1000"] = static_cast<double>(std::set<std::string>(drawn.begin(), drawn.end()).size());
        state.counters["share_of_1000_different"] = MostFrequentShare(different);
    }
}

}  // namespace

BENCHMARK(LevelGenerate)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EverydaySpread)->Unit(benchmark::kMillisecond)->Iterations(1);
// Starts at 1 because level 0 asks for no difficulty.
BENCHMARK(Rate)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(3);
