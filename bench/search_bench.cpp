// Speed of the solver and the generator on the shipped word lists.
//
// Case sets are made the way the program makes puzzles: 200 squares from the generator (all
// words different, seeds 1..200), each with its top-left letter as the one hint. Every case is
// timed on its own; the counters give the median and the slowest case in milliseconds.
//   Solve/<list>/<N>           the engine over a case set, pump hook empty
//   SolvePumped/<list>         5x5, without a hook and with one that only counts (pumping cost)
//   SolveSide/<list>/<engine>  20 cases of 5x5, engine and step-by-step reference side by side
//   Generate/<list>/<N>        one unique square per seed, 200 seeds
//   WordList/<list>/<N>        the dictionary pass that collects the words of N letters
//   Count/<list>/<rule>        every solution of the 5x5 case set, by the solver's rule (0) or
//                              the completion check's (1)
//   OneSolution/<list>/<unique>  a 5x5 square per seed, 200 seeds, with the hints that leave
//                              it the one solution; the counters add the number of hints
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "LiteralSearch.h"
#include "ShippedLists.h"
#include "core/dictionary/Dictionary.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/SolutionCount.h"
#include "core/search/Solver.h"

namespace {

using namespace quadlex;
using Clock = std::chrono::steady_clock;

using bench::ShippedList;
constexpr int kCases = 200;

const std::vector<std::string>& Words(int list, int n)
{
    static std::map<std::pair<int, int>, std::vector<std::string>> cache;
    auto& w = cache[{list, n}];
    if (w.empty())
        w = ShippedList(list).WholeWordsOfLength(n);
    return w;
}

const std::vector<SolveInput>& Cases(int list, int n)
{
    static std::map<std::pair<int, int>, std::vector<SolveInput>> cache;
    auto& cases = cache[{list, n}];
    if (!cases.empty())
        return cases;
    for (int seed = 1; seed <= kCases; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        int stop = 0;
        std::int64_t tries = 0;
        SearchHooks hooks{{}, stop, tries};
        const auto square = GenerateQuadlex(n, true, Words(list, n), random, hooks, [](std::int64_t) { return true; });
        SolveInput in;
        in.N = n;
        in.Grid = std::string(static_cast<std::size_t>(n * n), '.');
        in.Grid[0] = (*square)[0];
        in.Placed = in.Grid;
        in.Letters = square->substr(1);
        SortLetters(in.Letters);
        in.Unique = true;
        cases.push_back(in);
    }
    return cases;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Per-case times: the fastest of the iterations for each case, then median and maximum.
struct CaseTimes {
    std::vector<double> best;
    void Record(std::size_t i, double ms)
    {
        if (best.size() <= i)
            best.resize(i + 1, 1e300);
        best[i] = std::min(best[i], ms);
    }
    void Report(benchmark::State& state, double limitMs) const
    {
        std::vector<double> sorted = best;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_ms"] = sorted[sorted.size() / 2];
        state.counters["max_ms"] = sorted.back();
        state.counters["over_limit"] =
            static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [&](double t) { return t > limitMs; }));
        state.counters["cases"] = static_cast<double>(sorted.size());
    }
};

template <typename SolveFn>
void RunCases(benchmark::State& state, const std::vector<SolveInput>& cases, std::size_t count, SolveFn solve,
              double limitMs)
{
    CaseTimes times;
    std::int64_t tests = 0;
    for (auto _ : state) {
        tests = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto start = Clock::now();
            tests += solve(cases[i]);
            times.Record(i, Ms(Clock::now() - start));
        }
    }
    times.Report(state, limitMs);
    state.counters["tests_per_pass"] = static_cast<double>(tests);
}

std::int64_t SolveFast(const SolveInput& in, const std::vector<std::string>& words, const std::function<void()>& pump)
{
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{pump, stop, tests};
    benchmark::DoNotOptimize(SolveQuadlex(in, words, hooks));
    return tests;
}

void Solve(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const auto& words = Words(list, n);
    const auto& cases = Cases(list, n);
    RunCases(
        state, cases, cases.size(), [&](const SolveInput& in) { return SolveFast(in, words, {}); }, 100.0);
}

// Each case solved without a hook and with one that only counts, one right after the other, so
// that the machine's drift falls on both alike; the counter is the ratio of the two totals.
void SolvePumped(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const auto& words = Words(list, 5);
    const auto& cases = Cases(list, 5);
    std::int64_t pumps = 0;
    const std::function<void()> count = [&pumps] { ++pumps; };
    double plain = 0, pumped = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // The second run of a case finds its memory warm: the order alternates.
            for (int k = 0; k < 2; ++k) {
                const bool withHook = (k == 0) == (i % 2 == 0);
                const auto start = Clock::now();
                SolveFast(cases[i], words, withHook ? count : std::function<void()>{});
                (withHook ? pumped : plain) += Ms(Clock::now() - start);
            }
        }
    }
    state.counters["plain_ms"] = plain / static_cast<double>(state.iterations());
    state.counters["pumped_ms"] = pumped / static_cast<double>(state.iterations());
    state.counters["pumped_over_plain"] = pumped / plain;
    state.counters["pumps"] = static_cast<double>(pumps) / static_cast<double>(state.iterations());
}

constexpr std::size_t kSideCases = 20;

void SolveSide(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const bool literal = state.range(1) == 1;
    const auto& words = Words(list, 5);
    const auto& cases = Cases(list, 5);
    RunCases(
        state, cases, kSideCases,
        [&](const SolveInput& in) -> std::int64_t {
            if (!literal)
                return SolveFast(in, words, {});
            int stop = 0;
            std::int64_t tests = 0;
            SearchHooks hooks{{}, stop, tests};
            testing::LiteralSolver solver(in, hooks);
            benchmark::DoNotOptimize(solver.Solve(words));
            return tests;
        },
        100.0);
}

void Generate(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const auto& words = Words(list, n);
    CaseTimes times;
    std::int64_t tries = 0;
    for (auto _ : state) {
        tries = 0;
        for (int seed = 1; seed <= kCases; ++seed) {
            Random random(static_cast<std::uint64_t>(seed) + 1000);
            int stop = 0;
            SearchHooks hooks{{}, stop, tries};
            const auto start = Clock::now();
            benchmark::DoNotOptimize(GenerateQuadlex(n, true, words, random, hooks, [](std::int64_t) { return true; }));
            times.Record(static_cast<std::size_t>(seed - 1), Ms(Clock::now() - start));
        }
    }
    times.Report(state, 1000.0);
    state.counters["tries_per_pass"] = static_cast<double>(tries);
}

void WordList(benchmark::State& state)
{
    Dictionary& dic = ShippedList(static_cast<int>(state.range(0)));
    const int n = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(dic.WholeWordsOfLength(n));
}

const std::vector<std::string>& CompletionWords(int list, int n)
{
    static std::map<std::pair<int, int>, std::vector<std::string>> cache;
    auto& w = cache[{list, n}];
    if (w.empty())
        w = CountWords(ShippedList(list), n, CountRule::Completion);
    return w;
}

void Count(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const auto rule = state.range(1) == 0 ? CountRule::Solver : CountRule::Completion;
    const auto& words = rule == CountRule::Solver ? Words(list, 5) : CompletionWords(list, 5);
    const auto& cases = Cases(list, 5);
    std::vector<std::int64_t> solutions(cases.size());
    RunCases(
        state, cases, cases.size(),
        [&](const SolveInput& in) {
            int stop = 0;
            std::int64_t tests = 0;
            SearchHooks hooks{{}, stop, tests};
            const CountResult r = CountSolutions(in, words, 0, hooks, rule);
            solutions[static_cast<std::size_t>(&in - cases.data())] = r.Solutions;
            return tests;
        },
        100.0);
    std::sort(solutions.begin(), solutions.end());
    state.counters["solutions_median"] = static_cast<double>(solutions[solutions.size() / 2]);
    state.counters["solutions_max"] = static_cast<double>(solutions.back());
    state.counters["one_solution"] =
        static_cast<double>(std::count(solutions.begin(), solutions.end(), std::int64_t{1}));
}

// Generation and hints together, as a one-solution puzzle is made.
void OneSolution(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const bool unique = state.range(1) == 1;
    const auto& words = Words(list, 5);
    const auto& checked = CompletionWords(list, 5);
    CaseTimes times;
    std::vector<double> hints(kCases);
    for (auto _ : state) {
        for (int seed = 1; seed <= kCases; ++seed) {
            Random random(static_cast<std::uint64_t>(seed) + 1000);
            int stop = 0;
            std::int64_t tries = 0;
            SearchHooks hooks{{}, stop, tries};
            const auto start = Clock::now();
            const auto square = GenerateQuadlex(5, unique, words, random, hooks, [](std::int64_t) { return true; });
            const auto puzzle = OneSolutionHints(*square, checked, hooks);
            times.Record(static_cast<std::size_t>(seed - 1), Ms(Clock::now() - start));
            hints[static_cast<std::size_t>(seed - 1)] = static_cast<double>(puzzle->Hints.size());
        }
    }
    times.Report(state, 1000.0);
    std::sort(hints.begin(), hints.end());
    state.counters["hints_median"] = hints[hints.size() / 2];
    state.counters["hints_max"] = hints.back();
}

void ListsAndSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"list", "N"});
    for (int list = 0; list < 2; ++list)
        for (int n = 3; n <= 5; ++n)
            b->Args({list, n});
}

}  // namespace

BENCHMARK(Solve)->Apply(ListsAndSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(SolvePumped)->ArgName("list")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveSide)->ArgNames({"list", "literal"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Generate)->Apply(ListsAndSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Count)->ArgNames({"list", "rule"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(OneSolution)->ArgNames({"list", "unique"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(WordList)->Apply(ListsAndSizes)->Unit(benchmark::kMillisecond);
