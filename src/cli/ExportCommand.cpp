// quadlex-cli export: a puzzle on paper without the window, as PDF, SVG or PNG, drawn by the
// same painter as the window's print. Qt's GUI library is started here only, and offscreen
// unless told otherwise, so the export runs without a display and the other commands never
// start Qt at all.
#include <QGuiApplication>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "cli/CliPrompter.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/common/Text.h"
#include "core/dictionary/Clues.h"
#include "core/dictionary/Dictionary.h"
#include "core/dictionary/WordNet.h"
#include "core/play/PuzzleSheet.h"
#include "core/search/Solver.h"
#include "core/store/PuzzleFile.h"
#include "paint/SheetFiles.h"

namespace quadlex::cli {

namespace {

// export --size N --grid GRID --letters POOL: the puzzle, named after the file it goes into,
// its word list Large when --dict names the Large list (as generate names it).
bool GivenExportPuzzle(const Options& o, const std::string& out, PuzzleRecord& puzzle)
{
    if (o.Value("--size") == nullptr || o.Value("--grid") == nullptr || o.Value("--letters") == nullptr ||
        o.Value("--name"))
        return Refuse("export needs --puzzles FILE --name NAME, or --size N --grid GRID --letters POOL (see --help)");
    SolveInput input;
    if (!ParseGivenGrid(o, input) || !PoolFillsGrid(input))
        return false;
    puzzle.Name = std::filesystem::path(out).stem().string();
    puzzle.Size = input.N;
    puzzle.GridLetters = puzzle.InitialGrid = input.Grid;
    puzzle.FillLetters = input.Letters;
    puzzle.Dictionary = DictionaryIndexOf(o);
    puzzle.Unique = o.Flag("--unique");
    return true;
}

bool StoredExportPuzzle(const Options& o, PuzzleRecord& puzzle)
{
    const std::string* name = o.Value("--name");
    if (name == nullptr || o.Value("--grid") || o.Value("--letters") || o.Value("--size") || o.Flag("--unique"))
        return Refuse("export --puzzles FILE needs --name NAME, and takes no --size, --grid, --letters or --unique");
    return PuzzleFromFile(*o.Value("--puzzles"), *name, puzzle);
}

// The solution of a puzzle that has none stored, from its word list; false when the list
// can't be read. No grid found leaves the solution empty.
bool FindSolution(const Options& o, PuzzleRecord& puzzle)
{
    CliPrompter prompter;
    Dictionary dic(prompter, prompter, prompter, ProgramPlaces());
    if (!LoadPuzzleWords(o, dic, puzzle.Dictionary))
        return false;
    SolveInput input;
    input.N = puzzle.Size;
    input.Grid = puzzle.GridLetters;
    input.Letters = puzzle.FillLetters;
    input.Unique = puzzle.Unique;
    input.Placed = input.Grid;
    std::int64_t tests = 0;
    puzzle.Solution = SearchGrid(dic, input, tests).value_or("");
    return true;
}

// Qt's own notes (no runtime folder set, a font substituted) are no message of this program;
// only its errors are passed on.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "quadlex-cli: " << text.toStdString() << '\n';
}

}  // namespace

int Export(const Options& o)
{
    if (!NoArguments(o))
        return 2;
    const std::string* out = o.Value("--out");
    if (out == nullptr || out->empty())
        return Fail("export needs --out FILE.pdf, FILE.svg or FILE.png (see --help)");
    if (!SheetFormatOf(QString::fromStdString(*out)))
        return Fail("--out must end in .pdf, .svg or .png");
    const bool stored = o.Value("--puzzles") != nullptr;
    const bool withSolution = o.Flag("--solution");
    const bool withClues = o.Flag("--clues");
    const WordNet wordnet;
    if (withClues && !wordnet.Available())
        return Fail("--clues needs the WordNet data, not found in " + QuotedPath(wordnet.Folder()) +
                    " (install it with: apt install wordnet-base, or set WNSEARCHDIR)");
    PuzzleRecord puzzle;
    if (!(stored ? StoredExportPuzzle(o, puzzle) : GivenExportPuzzle(o, *out, puzzle)))
        return 2;
    if ((withSolution || withClues) && SheetOf(puzzle).Solution.empty() && !FindSolution(o, puzzle))
        return 2;
    const std::string solution = SheetOf(puzzle).Solution;
    const PuzzleSheet sheet =
        SheetOf(puzzle, withClues && !solution.empty() ? CluesOf(wordnet, puzzle.Size, solution) : SquareClues{});

    // Painting needs Qt's GUI library, not a screen.
    qInstallMessageHandler(QtErrorsOnly);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char program[] = "quadlex-cli";
    char* argv[] = {program, nullptr};
    const QGuiApplication app(argc, argv);
    QString error;
    if (!WriteSheet(QString::fromStdString(*out), sheet, withSolution, error))
        return Fail(*out + ": " + error.toStdString());
    if ((withSolution || withClues) && !sheet.HasSolution()) {
        const char* left = !withClues ? "the solution page is" : withSolution ? "the solution page and the clues are"
                                                                              : "the clues are";
        std::cerr << "quadlex-cli: no solution found: " << left << " left out\n";
        return 1;
    }
    return 0;
}

}  // namespace quadlex::cli
