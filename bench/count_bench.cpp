// Counting on every core: the grids of puzzles without hints, and every square of a list, on one
// thread and on several.
//
//   CountNoHint/<list>/<rule>/<threads>  every grid of 200 generated 5x5 squares (seeds 1..200,
//                                 unique words) with no hint, by the solver's rule (0, words may
//                                 repeat) or the completion check's (1); each case timed on its
//                                 own, the counters give the median and the slowest in ms
//   Squares/<list>/<unique>/<threads>  every 5x5 square of the list, counted
//
// Lists: 0 General.Dic (Medium), 1 Full.Dic (Large), 2 the lines of plain a-z of Debian's
// wamerican-insane (/usr/share/dict/american-english-insane, 430k words), skipped without it.
// QUADLEX_BENCH_CASES=K times the first K cases only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedPrompter.h"
#include "core/dictionary/Dictionary.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Generator.h"
#include "core/search/SolutionCount.h"
#include "core/search/Squares.h"

namespace {

using namespace quadlex;
using Clock = std::chrono::steady_clock;

constexpr const char* kInsane = "/usr/share/dict/american-english-insane";

struct Lists {
    std::vector<std::string> solver, completion;
};

// The list's 5-letter words, or nothing when the list is not there.
const Lists& WordsOf(int list)
{
    static std::map<int, Lists> cache;
    auto [it, added] = cache.try_emplace(list);
    if (!added)
        return it->second;
    testing::ScriptedPrompter prompter;
    Dictionary dic(prompter, QUADLEX_SOURCE_DIR "/data/");
    if (list < 2) {
        dic.LoadDicFile(std::string(QUADLEX_SOURCE_DIR "/data/") + (list == 0 ? "General.Dic" : "Full.Dic"));
    } else {
        std::ifstream in(kInsane);
        std::string line, plain;
        while (std::getline(in, line))
            if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                plain += line + '\n';
        if (plain.empty())
            return it->second;
        dic.LoadDicBuffer(plain);
    }
    it->second.solver = CountWords(dic, 5, CountRule::Solver);
    it->second.completion = CountWords(dic, 5, CountRule::Completion);
    return it->second;
}

std::size_t CaseCount()
{
    const char* k = std::getenv("QUADLEX_BENCH_CASES");
    return k ? static_cast<std::size_t>(std::max(1, std::atoi(k))) : 200;
}

// The generated squares as puzzles with no hint: every letter in the pool.
const std::vector<SolveInput>& NoHintCases(int list)
{
    static std::map<int, std::vector<SolveInput>> cache;
    auto& cases = cache[list];
    if (!cases.empty())
        return cases;
    for (std::size_t seed = 1; seed <= CaseCount(); ++seed) {
        Random random(seed);
        int stop = 0;
        std::int64_t tries = 0;
        SearchHooks hooks{{}, stop, tries};
        const auto square =
            GenerateQuadlex(5, true, WordsOf(list).solver, random, hooks, [](std::int64_t) { return true; });
        SolveInput in;
        in.N = 5;
        in.Grid = in.Placed = std::string(25, '.');
        in.Letters = *square;
        SortLetters(in.Letters);
        cases.push_back(in);
    }
    return cases;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void CountNoHint(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const auto rule = state.range(1) == 0 ? CountRule::Solver : CountRule::Completion;
    const int threads = static_cast<int>(state.range(2));
    const auto& words = rule == CountRule::Solver ? WordsOf(list).solver : WordsOf(list).completion;
    if (words.empty()) {
        state.SkipWithError("word list not installed");
        return;
    }
    const auto& cases = NoHintCases(list);
    std::vector<double> best(cases.size(), 1e300);
    std::int64_t solutions = 0;
    for (auto _ : state) {
        solutions = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            int stop = 0;
            std::int64_t tests = 0;
            SearchHooks hooks{{}, stop, tests};
            const auto start = Clock::now();
            solutions += CountSolutions(cases[i], words, 0, hooks, rule, {}, threads).Solutions;
            best[i] = std::min(best[i], Ms(Clock::now() - start));
        }
    }
    std::sort(best.begin(), best.end());
    state.counters["median_ms"] = best[best.size() / 2];
    state.counters["max_ms"] = best.back();
    state.counters["solutions"] = static_cast<double>(solutions);
}

void Squares(benchmark::State& state)
{
    const int list = static_cast<int>(state.range(0));
    const bool unique = state.range(1) == 1;
    const int threads = static_cast<int>(state.range(2));
    if (WordsOf(list).solver.empty()) {
        state.SkipWithError("word list not installed");
        return;
    }
    std::int64_t squares = 0;
    for (auto _ : state) {
        int stop = 0;
        std::int64_t tests = 0;
        SearchHooks hooks{{}, stop, tests};
        squares = CountSquares(5, WordsOf(list).solver, unique, hooks, threads).Solutions;
    }
    state.counters["squares"] = static_cast<double>(squares);
}

}  // namespace

BENCHMARK(CountNoHint)
    ->ArgNames({"list", "rule", "threads"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}, {1, 12}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Squares)
    ->ArgNames({"list", "unique", "threads"})
    ->ArgsProduct({{0, 1}, {0, 1}, {1, 12}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
