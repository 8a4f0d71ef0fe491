// Speed of the puzzle of the day on the shipped Medium list.
//   DailySquares/<n>/<threads>  the squares its schedule draws from: the .everyday table for
//                               5x5, the squares enumeration over the everyday words for 3x3
//                               and 4x4 (the window's cost before each daily of that size)
//   DailyPuzzle/<n>             the day's puzzle from those squares for the 365 days of 2027:
//                               median and slowest in ms, and how many rate Easy and Medium
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ShippedLists.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/Daily.h"
#include "core/search/SolutionCount.h"

namespace {

using namespace quadlex;
using Clock = std::chrono::steady_clock;

Dictionary& MediumList() { return bench::ShippedList(0); }

EverydaySource Levels(int n)
{
    EverydaySource source;
    std::string error;
    ReadEverydaySource(QUADLEX_SOURCE_DIR "/data/General.Dic", n, source, error);
    return source;
}

void DailySquaresOfSize(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const std::vector<std::string> words = MediumList().WholeWordsOfLength(n);
    const EverydaySource source = Levels(n);
    std::size_t count = 0;
    for (auto _ : state)
        count = DailySquares(n, words, source, threads).size();
    state.counters["squares"] = static_cast<double>(count);
}
BENCHMARK(DailySquaresOfSize)
    ->ArgsProduct({{3, 4, 5}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void DailyPuzzleOfAYear(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<std::string> squares = DailySquares(n, MediumList().WholeWordsOfLength(n), Levels(n), 4);
    const LevelWords words(CountWords(MediumList(), n, CountRule::Completion), n);
    std::vector<double> ms;
    int easy = 0;
    int medium = 0;
    for (auto _ : state) {
        ms.clear();
        easy = medium = 0;
        for (long d = DayNumber({2027, 1, 1}); d <= DayNumber({2027, 12, 31}); ++d) {
            int stop = 0;
            std::int64_t tests = 0;
            SearchHooks hooks{{}, stop, tests};
            const auto start = Clock::now();
            const std::optional<DailyPuzzle> day = MakeScheduledDaily(DateOfDayNumber(d), n, squares, words, hooks);
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            easy += day && day->Level == Difficulty::Easy ? 1 : 0;
            medium += day && day->Level == Difficulty::Medium ? 1 : 0;
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["easy"] = easy;
    state.counters["medium"] = medium;
}
BENCHMARK(DailyPuzzleOfAYear)->DenseRange(3, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
