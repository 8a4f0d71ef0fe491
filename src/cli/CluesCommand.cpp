// clues: the crossword clues of a puzzle's solution words, from WordNet.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "core/common/Text.h"
#include "core/dictionary/Clues.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/WordNet.h"
#include "core/puzzle/PuzzleRecord.h"
#include "core/search/Solver.h"
#include "core/store/FileIO.h"

namespace quadlex::cli {

namespace {

// An empty string counts as not complete, whatever AllPuzzleLetters says of it, so a puzzle stored
// without a solution goes on to the solver.
bool Complete(const std::string& grid) { return !grid.empty() && AllPuzzleLetters(grid); }

// NoSquare and BadCall stay apart because Clues ends with status 1 and a result line for the
// first, but with status 2 and no result for the second.
enum class Found { Square, NoSquare, BadCall };

// The square of the puzzle the options name: a full grid as it is, a stored solution, else the
// first grid the solver finds from the starting position. BadCall: said why.
Found SquareOf(const Options& o, int& n, std::string& square)
{
    // One object serves as prompter, file chooser and busy cursor, hence the three equal
    // arguments. It is declared before dic so that it outlives it.
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    SolveInput input;
    if (const std::string* file = o.Value("--puzzles")) {
        const std::string* name = o.Value("--name");
        if (name == nullptr || o.Value("--grid") || o.Value("--letters") || o.Value("--size")) {
            Refuse("clues --puzzles FILE needs --name NAME, and takes no --size, --grid or --letters");
            return Found::BadCall;
        }
        PuzzleRecord puzzle;
        if (!PuzzleFromFile(*file, *name, puzzle))
            return Found::BadCall;
        n = puzzle.Size;
        square = puzzle.Solution;
        // A stored solution is enough by itself: this return comes before any word list is loaded,
        // so a missing list does no harm here.
        if (Complete(square))
            return Found::Square;
        // The search starts from the puzzle's hints and pool and keeps the puzzle's own Unique
        // rule, since clues has no --unique option.
        input = {puzzle.Size, puzzle.GridLetters, puzzle.FillLetters, puzzle.GridLetters, puzzle.Unique};
        if (!LoadPuzzleWords(o, dic, puzzle.Dictionary))
            return Found::BadCall;
    } else {
        if (o.Value("--grid") == nullptr || o.Value("--letters") == nullptr || o.Value("--name")) {
            Refuse("clues needs --size N --grid GRID --letters POOL, or --puzzles FILE "
                   "--name NAME");
            return Found::BadCall;
        }
        if (!ParseGivenGrid(o, input))
            return Found::BadCall;
        n = input.N;
        square = input.Grid;
        // A full grid with letters left in the pool doesn't pass here. For size 3, nine letters
        // and a pool of one make ten for nine cells, which is left to PoolFillsGrid to refuse.
        if (Complete(square) && input.Letters.empty())
            return Found::Square;
        // The pool is checked first, so a wrong one is reported without reading a word list.
        if (!PoolFillsGrid(input) || !LoadCommandWords(o, dic))
            return Found::BadCall;
    }
    std::int64_t tests = 0;
    const std::optional<std::string> grid = SearchGrid(dic, input, tests);
    square = grid.value_or("");
    return grid ? Found::Square : Found::NoSquare;
}

}  // namespace

int Clues(const Options& o)
{
    if (!NoArguments(o))
        return 2;
    const WordNet wordnet;
    // Tested before the puzzle is looked at, so that no search is run whose clues couldn't be
    // written.
    if (!wordnet.Available())
        return Fail("no WordNet data in " + QuotedPath(wordnet.Folder()) +
                    " (install it with: apt install wordnet-base, or set WNSEARCHDIR)");
    int n = 0;
    std::string square;
    const Found found = SquareOf(o, n, square);
    if (found == Found::BadCall)
        return 2;
    const bool json = o.Flag("--json");
    if (found == Found::NoSquare) {
        std::cout << (json ? JsonLine().TextOrNull("square", std::nullopt).Line() : "none\n");
        return 1;
    }
    const SquareClues clues = CluesOf(wordnet, n, square);
    std::string out;
    // Numbers start again at 1 for each direction: a 4x4 square gives across 1 to 4, then down 1
    // to 4. The lines are gathered in out and written together at the end.
    const auto add = [&](const char* direction, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i)
            out += json ? JsonLine()
                              .Text("direction", direction)
                              .Number("number", static_cast<std::int64_t>(i + 1))
                              .Text("clue", list[i].Text)
                              .Line()
                        : std::string(direction) + " " + std::to_string(i + 1) + ": " + list[i].Text + '\n';
    };
    add("across", clues.Across);
    add("down", clues.Down);
    std::cout << out;
    return 0;
}

}  // namespace quadlex::cli
