// generate --level and --everyday, rate and everyday: puzzles of a difficulty level or of
// everyday words, the level of a given puzzle, and the table of everyday squares of a list.
#include "cli/LevelCommands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/WordLevels.h"
#include "core/search/EverydaySquares.h"
#include "core/search/PuzzleLevels.h"
#include "core/search/SolutionCount.h"
#include "core/search/Solver.h"

namespace quadlex::cli {

namespace {

// The levels of the N-letter words of the list at `dictPath`. False (said why) when the list
// has none: standard input has no file beside it.
bool ListLevels(const std::string& dictPath, int n, WordLevels& levels)
{
    std::string error;
    const ReadOutcome read =
        dictPath == kStandardInput ? ReadOutcome::Missing : ReadWordLevels(dictPath, n, levels, error);
    if (read == ReadOutcome::Missing)
        return Refuse("no familiarity levels beside " + dictPath + " (" + LevelsPathFor(dictPath) +
                      "): a list without them has no everyday words");
    return read == ReadOutcome::Read || Refuse(error);
}

// The familiarity level of the rarest of the square's 2N words, "-" when the list has no levels
// or one of the words has none.
std::string RarestText(const std::string& square, int n, const std::string& dictPath)
{
    WordLevels levels;
    std::string error;
    if (square.empty() || dictPath == kStandardInput || ReadWordLevels(dictPath, n, levels, error) != ReadOutcome::Read)
        return "-";
    int rarest = 0;
    for (const std::string& word : RowAndColumnWords(square, n)) {
        const int level = levels.LevelOf(word);
        if (level == 0)
            return "-";
        rarest = std::max(rarest, level);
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

bool LevelMaker(Dictionary& dic, const std::string& dictPath, const NewPuzzleSpec& spec,
                std::unique_ptr<PuzzleMaker>& out)
{
    if (spec.Level == Difficulty::None && !spec.Everyday)
        return true;
    std::optional<EverydaySource> everyday;
    if (spec.Everyday) {
        everyday.emplace();
        if (!ListLevels(dictPath, spec.N, everyday->Levels))
            return false;
        EverydayTable table;
        std::string error;
        const ReadOutcome read = ReadEverydayTable(dictPath, table, error);
        if (read == ReadOutcome::Failed)
            return Refuse(error);
        if (read == ReadOutcome::Read)
            everyday->Table = std::move(table);
    }
    out = std::make_unique<PuzzleMaker>(spec, dic.WholeWordsOfLength(spec.N),
                                        CountWords(dic, spec.N, CountRule::Completion), std::move(everyday));
    return true;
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

int Everyday(const Options& o)
{
    const std::string* dict = o.Value("--dict");
    if (!NoArguments(o))
        return 2;
    if (dict == nullptr || o.Value("--size") == nullptr)
        return Fail("everyday needs --dict FILE and --size N (see --help)");
    long long n = 0;
    if (!ParseWholeNumber(*o.Value("--size"), kMinGridSize, kMaxGridSize, n))
        return Fail("--size must be 3, 4 or 5");
    CliPrompter prompter;
    Dictionary dic(prompter);
    WordLevels levels;
    if (!LoadWordList(dic, *dict) || !ListLevels(*dict, static_cast<int>(n), levels))
        return 2;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> squares = EnumerateEverydaySquares(
        static_cast<int>(n), dic.WholeWordsOfLength(static_cast<int>(n)), levels, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    const std::vector<int> weights = SpreadWeights(squares, static_cast<int>(n), kEverydayPicks);
    const auto spent = std::chrono::steady_clock::now() - start;
    const std::string name = std::filesystem::path(*dict).filename().string();
    const std::string nxn = std::to_string(n) + "x" + std::to_string(n);
    std::cout << EverydayTable::Text(
        "Everyday " + nxn + " squares of " + name + ": every word of familiarity level " +
            std::to_string(kEverydayLevel) +
            " or less" +
            (EverydayRuleFor(static_cast<int>(n)).Extras > 0
                 ? " (at most one of level " + std::to_string(kEverydayExtraLevel) + " or less)"
                 : "") +
            ",\nall " + std::to_string(2 * n) +
            " words different, a square and its transpose listed once: " + std::to_string(squares.size()) +
            " squares.\nThe number after a square is its weight in the draw. Made by quadlex-cli everyday.",
        squares, weights);
    if (o.Flag("--time"))
        PrintMs(spent);
    return squares.empty() ? 1 : 0;
}

}  // namespace quadlex::cli
