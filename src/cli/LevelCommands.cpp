// generate --level and --everyday, rate and everyday: puzzles of a difficulty level or of
// everyday words, the level of a given puzzle, and the table of everyday squares of a list.
#include "cli/LevelCommands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "core/common/Text.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/WordLevels.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/EverydaySquares.h"
#include "core/search/PuzzleLevels.h"
#include "core/search/SolutionCount.h"
#include "core/search/Solver.h"

namespace quadlex::cli {

namespace {

// The levels of the N-letter words of the list at `listPath`. False (said why) when the list
// has none: standard input has no file beside it.
bool LevelsRead(ReadOutcome read, const std::string& listPath, const std::string& error)
{
    // A missing levels file gets a message of its own, naming the path that was tried; other
    // failures print the reader's `error`. Refuse returns false, so only ReadOutcome::Read gives
    // true.
    if (read == ReadOutcome::Missing)
        return Refuse("no familiarity levels beside " + QuotedPath(listPath) + " (" + LevelsPathFor(listPath) +
                      "): a list without them has no everyday words");
    return read == ReadOutcome::Read || Refuse(error);
}

// For commands that can't go on without levels: it prints why and returns false, where RarestLevel
// quietly answers 0. Standard input counts as Missing without a file being looked for.
bool ListLevels(const std::string& listPath, int n, WordLevels& levels)
{
    std::string error;
    const ReadOutcome read =
        listPath == kStandardInput ? ReadOutcome::Missing : ReadWordLevels(listPath, n, levels, error);
    return LevelsRead(read, listPath, error);
}

// The familiarity level of the rarest of the square's 2N words; 0 when the list has no levels
// or one of the words has none.
int RarestLevel(const std::string& square, int n, const std::string& listPath)
{
    WordLevels levels;
    std::string error;
    // The tests run from left to right, so the levels file is read only when there is a square and
    // a list with a path. `error` is dropped on purpose: a rating is still worth printing without
    // this number.
    if (square.empty() || listPath == kStandardInput || ReadWordLevels(listPath, n, levels, error) != ReadOutcome::Read)
        return 0;
    int rarest = 0;
    for (const std::string& word : RowAndColumnWords(square, n)) {
        const int level = levels.LevelOf(word);
        // One word without a level makes the whole answer unknown, since it can't be ranked
        // against the others: levels 2, 5 and 3 give 5, but 2, 0 and 3 give 0.
        if (level == 0)
            return 0;
        rarest = std::max(rarest, level);
    }
    return rarest;
}

void PrintRating(const Options& o, const PuzzleRating& rating, int rarest, std::chrono::steady_clock::duration spent)
{
    // Both forms show the same fields, and a `rarest` of 0 means unknown: null in JSON, "-" in the
    // text. With --time the JSON form keeps the milliseconds inside the object, so the output
    // stays one line, while the text form adds a second line.
    if (o.Flag("--json")) {
        JsonLine line;
        line.Text("level", LevelWord(rating.Level)).Number("givens", rating.Givens).Number("steps", rating.Steps.Steps());
        if (rarest > 0)
            line.Number("rarest", rarest);
        else
            line.Raw("rarest", "null");
        if (o.Flag("--time"))
            line.Ms(spent);
        std::cout << line.Line();
        return;
    }
    std::cout << "level=" << LevelWord(rating.Level) << " givens=" << rating.Givens
              << " steps=" << rating.Steps.Steps() << " rarest=" << (rarest > 0 ? std::to_string(rarest) : "-")
              << '\n';
    if (o.Flag("--time"))
        PrintMs(spent);
}

// The comment lines of a table of everyday squares.
std::string TableHeader(const std::string& listName, int n, std::size_t squares)
{
    // For n = 4 this gives "4x4", and the text below says "all 8 words different": 4 rows and 4
    // columns.
    const std::string nxn = std::to_string(n) + "x" + std::to_string(n);
    // The remark on a rarer word appears only for sizes whose rule allows extras; otherwise the
    // sentence goes straight on.
    const std::string rarer = EverydayRuleFor(n).Extras > 0
                                  ? " (at most one of level " + std::to_string(kEverydayExtraLevel) + " or less)"
                                  : "";
    return "Everyday " + nxn + " squares of " + listName + ": every word of familiarity level " +
           std::to_string(kEverydayLevel) + " or less" + rarer + ",\nall " + std::to_string(2 * n) +
           " words different, a square and its transpose listed once: " + std::to_string(squares) +
           " squares.\nThe number after a square is its weight in the draw. Made by quadlex-cli everyday.";
}

}  // namespace

bool ReadLevelOption(const Options& o, Difficulty& level)
{
    // Set before anything else, so that a command line without --level leaves None, which
    // LevelMaker reads as no level asked for.
    level = Difficulty::None;
    const std::string* name = o.Value("--level");
    if (name == nullptr)
        return true;
    level = ParseDifficulty(*name);
    // None doubles as the parser's answer for an unknown name, so a given --level can never end up
    // as None with success.
    return level != Difficulty::None ||
           Refuse("--level must be easy, medium, hard or expert, not '" + Shorten(*name) + "'");
}

bool LevelMaker(Dictionary& dic, const std::string& listPath, const PuzzleRecipe& recipe,
                std::unique_ptr<PuzzleMaker>& out, const WordNet* wordnet)
{
    // Success with `out` untouched: the caller tells from the empty pointer that the plain
    // generator will do.
    if (recipe.Level == Difficulty::None && !recipe.Everyday && !recipe.Clued)
        return true;
    // Filled only for everyday puzzles, so a recipe with just a level or clues works with a list
    // that has no levels file, and from standard input.
    std::optional<EverydaySource> everyday;
    if (recipe.Everyday) {
        everyday.emplace();
        std::string error;
        const ReadOutcome read = listPath == kStandardInput ? ReadOutcome::Missing
                                                            : ReadEverydaySource(listPath, recipe.N, *everyday, error);
        if (!LevelsRead(read, listPath, error))
            return false;
    }
    // The maker gets two word lists, the whole words of the size and those the completion check
    // accepts. `everyday` is moved in and not used here again; `wordnet` is passed on as a plain
    // pointer, so its owner stays the caller.
    out = std::make_unique<PuzzleMaker>(recipe, dic.WholeWordsOfLength(recipe.N),
                                        CountWords(dic, recipe.N, CountRule::Completion), std::move(everyday), wordnet);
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
    // ParseGivenGrid dereferences both values without a test of its own, so they have to be known
    // to be there first. A missing --size is reported by ParseGivenGrid itself.
    if (o.Value("--grid") == nullptr || o.Value("--letters") == nullptr)
        return Fail("rate needs --size N, --grid GRID and --letters POOL (see --help)");
    SolveInput input;
    // The order matters: the first call fills in the size, grid and letters that the second one
    // counts. Each prints its own message.
    if (!ParseGivenGrid(o, input) || !PoolFillsGrid(input))
        return 2;
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    if (!LoadCommandWords(o, dic))
        return 2;
    const LevelWords words(CountWords(dic, input.N, CountRule::Completion), input.N);
    // The hooks need both variables, but nothing here raises `stop`, and the number of tests isn't
    // printed.
    int stop = 0;
    std::int64_t tests = 0;
    SearchHooks hooks{{}, stop, tests};
    // The clock starts after the word list is loaded and stops before RarestLevel reads the levels
    // file, so --time shows the rating alone.
    const auto start = std::chrono::steady_clock::now();
    const PuzzleRating rating = RatePuzzle(words, input.Grid, input.Letters, hooks);
    const auto spent = std::chrono::steady_clock::now() - start;
    PrintRating(o, rating, RarestLevel(rating.Solution, input.N, WordListPath(dic)), spent);
    // Status 1 says the puzzle got no level, apart from 2 for a command line or list that can't be
    // used.
    return rating.Level == Difficulty::None ? 1 : 0;
}

int Everyday(const Options& o)
{
    int n = 0;
    int threads = 1;
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    if (!SizeThreadsAndWords(o, dic, n, threads))
        return 2;
    const std::string path = WordListPath(dic);
    WordLevels levels;
    // Checked before the search starts, as a list without levels can't yield a table.
    if (!ListLevels(path, n, levels))
        return 2;
    // The time covers the search and the weights, but not the loading of words and levels or the
    // printing.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> squares = EnumerateEverydaySquares(n, dic.WholeWordsOfLength(n), levels, threads);
    const std::vector<int> weights = SpreadWeights(squares, n, kEverydayPicks);
    const auto spent = std::chrono::steady_clock::now() - start;
    // Only the file name goes into the header, so the table doesn't depend on the directory the
    // list was read from. The header also needs the number of squares, so it is made after the
    // search.
    std::cout << EverydayTable::Text(TableHeader(std::filesystem::path(path).filename().string(), n, squares.size()),
                                     squares, weights);
    if (o.Flag("--time"))
        PrintMs(spent);
    // An empty result still prints its table, with 0 squares in the header, and the status tells
    // it apart.
    return squares.empty() ? 1 : 0;
}

}  // namespace quadlex::cli
