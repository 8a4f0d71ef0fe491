// Difficulty levels: the bands of the rating, hand-made puzzles rated, and generated puzzles of
// every level and size from the shipped Medium list held to the deduction solver and to an
// independent count of their solutions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiteralSearch.h"
#include "ScriptedPrompter.h"
#include "core/dictionary/Dictionary.h"
#include "core/search/Generator.h"
#include "core/search/OneSolution.h"
#include "core/search/PuzzleLevels.h"
#include "core/search/PuzzleMaker.h"
#include "core/search/SolutionCount.h"

namespace quadlex {
namespace {

const std::string kData = QUADLEX_SOURCE_DIR "/data/";

Dictionary& MediumList()
{
    static testing::ScriptedPrompter prompter;
    static Dictionary dic(prompter, kData);
    static const bool loaded = dic.LoadDicFile(kData + "General.Dic").ok;
    EXPECT_TRUE(loaded);
    return dic;
}

const LevelWords& MediumWords(int n)
{
    static std::vector<LevelWords> words = [] {
        std::vector<LevelWords> out;
        for (int k = 0; k <= 5; ++k)
            out.emplace_back(CountWords(MediumList(), k, CountRule::Completion), k);
        return out;
    }();
    return words[static_cast<std::size_t>(n)];
}

std::string PoolOf(const std::string& square, const std::string& start)
{
    std::string pool;
    for (std::size_t p = 0; p < square.size(); ++p)
        if (start[p] == '.')
            pool += square[p];
    return pool;
}

TEST(PuzzleLevelsTest, BandsOfTheRating)
{
    struct Case {
        int n;
        bool finished;
        int cellSteps;
        Difficulty level;
    } const cases[] = {
        {3, true, 0, Difficulty::Easy},    {3, true, 1, Difficulty::Medium}, {3, true, 2, Difficulty::Medium},
        {3, true, 3, Difficulty::Hard},    {5, true, 4, Difficulty::Medium}, {5, true, 5, Difficulty::Hard},
        {5, false, 0, Difficulty::None},   // stopped short: only a count can tell Expert
    };
    for (const Case& c : cases) {
        DeductionResult run;
        run.Finished = c.finished;
        run.CellSteps = c.cellSteps;
        EXPECT_EQ(LevelOfDeduction(run, c.n), c.level) << c.n << " " << c.cellSteps;
    }
}

TEST(PuzzleLevelsTest, RatesHandMadePuzzles)
{
    const LevelWords tub({"ANY", "BAY", "BUN", "ERA", "TAN", "TEA", "TUB", "URN"}, 3);
    struct Case {
        const char* name;
        const char* grid;
        const char* pool;
        Difficulty level;
        int givens;
        const char* solution;
    } const cases[] = {
        {"word steps alone", "..B......", "AAENRTUY", Difficulty::Easy, 1, "TUBERAANY"},
        {"one forced cell", ".....A...", "ABENRTUY", Difficulty::Medium, 1, "TUBERAANY"},
        {"the square or its transpose", "T........", "AABENRUY", Difficulty::None, 1, ""},
        {"no solution", "..Z......", "AAENRTUY", Difficulty::None, 1, ""},
    };
    for (const Case& c : cases) {
        int stop = 0;
        std::int64_t tests = 0;
        SearchHooks hooks{{}, stop, tests};
        const PuzzleRating r = RatePuzzle(tub, c.grid, c.pool, hooks);
        EXPECT_EQ(r.Level, c.level) << c.name;
        EXPECT_EQ(r.Givens, c.givens) << c.name;
        EXPECT_EQ(r.Solution, c.solution) << c.name;
    }
}

// A generated 5×5 with the hints that leave it one solution: the rules stop short, so it needs
// a guess, and the count finds the one solution.
TEST(PuzzleLevelsTest, OneSolutionHintsOfA5x5NeedAGuess)
{
    const LevelWords& words = MediumWords(5);
    Random random(1);
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    const auto square = GenerateQuadlex(5, true, MediumList().WholeWordsOfLength(5), random, hooks, {});
    ASSERT_TRUE(square);
    const auto hints = OneSolutionHints(*square, words.Checked, hooks);
    ASSERT_TRUE(hints);
    const PuzzleRating r = RatePuzzle(words, hints->Grid, PoolOf(*square, hints->Grid), hooks);
    EXPECT_FALSE(r.Steps.Finished);
    EXPECT_FALSE(r.Steps.Contradiction);
    EXPECT_EQ(r.Level, Difficulty::Expert);
    EXPECT_EQ(r.Solution, *square);
}

// Every level and size: the puzzle's givens are letters of its square, the deduction solver
// run afresh gives the level's band (Expert: it stops short), and the plain step-by-step search
// finds exactly one solution, the square.
TEST(PuzzleLevelsTest, GeneratedPuzzlesHaveTheirLevelAndOneSolution)
{
    const Difficulty levels[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard, Difficulty::Expert};
    for (int n = 3; n <= 5; ++n) {
        const std::vector<std::string> generatorWords = MediumList().WholeWordsOfLength(n);
        const LevelWords& words = MediumWords(n);
        for (Difficulty level : levels) {
            for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                const std::string what = std::to_string(n) + " " + std::string(DifficultyName(level)) + " seed " +
                                         std::to_string(seed);
                Random random(seed);
                int stop = 0;
                std::int64_t tests = 0;
                SearchHooks hooks{{}, stop, tests};
                const std::optional<LevelPuzzle> puzzle =
                    MakeLevelPuzzle(level, GeneratorSquares(n, true, generatorWords, random, hooks), words, hooks);
                ASSERT_TRUE(puzzle) << what;
                ASSERT_EQ(puzzle->Start.size(), puzzle->Square.size()) << what;
                for (std::size_t p = 0; p < puzzle->Start.size(); ++p)
                    ASSERT_TRUE(puzzle->Start[p] == '.' || puzzle->Start[p] == puzzle->Square[p]) << what;
                EXPECT_EQ(puzzle->Rating.Level, level) << what;

                const std::string pool = PoolOf(puzzle->Square, puzzle->Start);
                const DeductionResult run = Deduce(words.Deduction, puzzle->Start, pool);
                if (level == Difficulty::Expert)
                    EXPECT_FALSE(run.Finished) << what;
                else
                    EXPECT_EQ(LevelOfDeduction(run, n), level) << what;

                SolveInput in;
                in.N = n;
                in.Grid = puzzle->Start;
                in.Placed = puzzle->Start;
                in.Letters = pool;
                testing::LiteralSolver reference(in, hooks);
                EXPECT_EQ(reference.Grids(words.Checked, 2), std::vector<std::string>{puzzle->Square}) << what;
            }
        }
    }
}

// The generator's tries for each square are its own: a caller's counter that the counts have
// already run high (the window's test count) neither stops the search nor ends it early.
TEST(PuzzleLevelsTest, TheCallersCounterDoesNotEndTheSearch)
{
    const std::vector<std::string> generatorWords = MediumList().WholeWordsOfLength(3);
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random random(seed);
        int stop = 0;
        std::int64_t tests = kLevelSquareTries;
        SearchHooks hooks{{}, stop, tests};
        const auto puzzle = MakeLevelPuzzle(Difficulty::Hard, GeneratorSquares(3, true, generatorWords, random, hooks),
                                            MediumWords(3), hooks);
        EXPECT_TRUE(puzzle) << "seed " << seed;
        EXPECT_EQ(stop, 0) << "seed " << seed;
        EXPECT_GT(tests, kLevelSquareTries) << "the tries still count";
    }
}

// Without a level or everyday words the maker is the plain generator: the same square for a
// seed, with its one hint or with the one-solution hints.
TEST(PuzzleLevelsTest, TheMakerWithoutALevelIsTheGenerator)
{
    const std::vector<std::string> generatorWords = MediumList().WholeWordsOfLength(4);
    for (bool oneSolution : {false, true}) {
        PuzzleRecipe recipe;
        recipe.N = 4;
        recipe.Unique = true;
        recipe.OneSolution = oneSolution;
        PuzzleMaker maker(recipe, generatorWords, MediumWords(4).Checked);
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            int stop = 0;
            std::int64_t tests = 0;
            SearchHooks hooks{{}, stop, tests};
            Random random(seed);
            const std::optional<MadePuzzle> made = maker.Next(random, hooks, {});
            Random again(seed);
            const std::optional<std::string> square = GenerateQuadlex(4, true, generatorWords, again, hooks, {});
            ASSERT_TRUE(made && square);
            EXPECT_EQ(made->Square, *square);
            EXPECT_EQ(made->Level, Difficulty::None);
            const std::string start =
                oneSolution ? OneSolutionHints(*square, MediumWords(4).Checked, hooks)->Grid
                            : square->substr(0, 1) + std::string(15, '.');
            EXPECT_EQ(made->Start, start) << seed;
        }
    }
}

}  // namespace
}  // namespace quadlex
