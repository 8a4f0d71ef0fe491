// generate --level and rate: puzzles of a difficulty level, and the level of a given puzzle.
#include "cli/LevelCommands.h"

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/WordLevels.h"
#include "core/search/PuzzleLevels.h"
#include "core/search/SolutionCount.h"
#include "core/search/Solver.h"

namespace quadlex::cli {

namespace {

// The familiarity level of the rarest of the square's 2N words, "-" when the list has no levels
// or one of the words has none.
std::string RarestText(const std::string& square, int n, const std::string& dictPath)
{
    WordLevels levels;
    std::string error;
    if (square.empty() || dictPath == kStandardInput || ReadWordLevels(dictPath, n, levels, error) != ReadOutcome::Read)
        return "-";
    int rarest = 0;
    for (int k = 0; k < n; ++k) {
        std::string row, column;
        for (int i = 0; i < n; ++i) {
            row += square[static_cast<std::size_t>(k * n + i)];
            column += square[static_cast<std::size_t>(i * n + k)];
        }
        for (const std::string& word : {row, column}) {
            const int level = levels.LevelOf(word);
            if (level == 0)
                return "-";
            rarest = std::max(rarest, level);
        }
    }
    return std::to_string(rarest);
}

}  // namespace

bool ReadLevelOption(const Options& o, Difficulty& level)
{
    level = Difficulty::None;
    const std::string* name = o.Value("--level");
    if (name == nullptr)
        return true;
    level = ParseDifficulty(*name);
    return level != Difficulty::None ||
           Refuse("--level must be easy, medium, hard or expert, not '" + Shorten(*name) + "'");
}

std::unique_ptr<PuzzleMaker> LevelMaker(Dictionary& dic, const NewPuzzleSpec& spec)
{
    if (spec.Level == Difficulty::None)
        return nullptr;
    return std::make_unique<PuzzleMaker>(spec, dic.WholeWordsOfLength(spec.N),
                                         CountWords(dic, spec.N, CountRule::Completion));
}

std::string LevelWord(Difficulty level)
{
    return level == Difficulty::None ? "none" : LowerCase(std::string(DifficultyName(level)));
}

int Rate(const Options& o)
{
    if (!NoArguments(o))
        return 2;
    const std::string* dict = o.Value("--dict");
    if (dict == nullptr || o.Value("--grid") == nullptr || o.Value("--letters") == nullptr)
        return Fail("rate needs --dict FILE, --size N, --grid GRID and --letters POOL (see --help)");
    SolveInput input;
    if (!ParseGivenGrid(o, input) || !PoolFillsGrid(input))
        return 2;
    CliPrompter prompter;
    Dictionary dic(prompter);
    if (!LoadWordList(dic, *dict))
        return 2;
    const LevelWords words(CountWords(dic, input.N, CountRule::Completion), input.N);
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    const auto start = std::chrono::steady_clock::now();
    const PuzzleRating rating = RatePuzzle(words, input.Grid, input.Letters, hooks);
    const auto spent = std::chrono::steady_clock::now() - start;
    std::cout << "level=" << LevelWord(rating.Level) << " givens=" << rating.Givens
              << " steps=" << rating.Steps.Steps() << " rarest=" << RarestText(rating.Solution, input.N, *dict)
              << '\n';
    if (o.Flag("--time"))
        PrintMs(spent);
    return rating.Level == Difficulty::None ? 1 : 0;
}

}  // namespace quadlex::cli
