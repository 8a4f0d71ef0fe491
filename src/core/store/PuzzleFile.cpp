// The puzzle file's record format: reading, checking and writing one puzzle section.
#include "core/store/PuzzleFile.h"

#include "core/common/Sizes.h"
#include "core/common/Text.h"

namespace quadlex {

Message ReadPuzzleSection(const IniFile& file, const std::string& section, PuzzleRecord& out)
{
    PuzzleRecord r;
    r.Name = section;
    r.Size = file.ReadInteger(section, "Size", 3);
    r.FillLetters = file.ReadString(section, "FillLetters", "");
    r.GridLetters = file.ReadString(section, "GridLetters", "");
    r.Solution = file.ReadString(section, "Solution", "");
    r.Dictionary = file.ReadInteger(section, "Dictionary", 1);
    r.Unique = file.ReadBool(section, "Unique", false);
    r.HighScore = file.ReadInteger(section, "Highscore", 0);
    r.Level = ParseDifficulty(file.ReadString(section, "Level", ""));
    r.HintCount = CountLetters(r.GridLetters);
    r.InitialGrid = r.GridLetters;
    out = r;
    if (Message why = PuzzleProblem(r); !why.empty())
        return why;
    // A stored grid is the puzzle's givens (a game in play may hold wrong letters, a stored
    // puzzle may not): one the solution contradicts would show a wrong letter nobody can move.
    if (StorableGrid(r) != r.GridLetters)
        return Message::Tr("GridLetters must agree with the solution (%1)").Arg(Shorten(r.GridLetters));
    return {};
}

namespace {

// The letters of `grid` that `solution` has in their cells; dots elsewhere.
std::string Agreeing(const std::string& grid, const std::string& solution)
{
    std::string kept(grid.size(), '.');
    for (size_t i = 0; i < grid.size() && i < solution.size(); ++i)
        if (grid[i] == solution[i])
            kept[i] = grid[i];
    return kept;
}

}  // namespace

std::string StorableGrid(const PuzzleRecord& r)
{
    const auto cells = static_cast<size_t>(r.Size * r.Size);
    if (!IsPlayableSize(r.Size) || r.Solution.size() != cells || r.GridLetters.size() != cells)
        return r.GridLetters;
    const std::string rows = Agreeing(r.GridLetters, r.Solution);
    const std::string columns = Agreeing(r.GridLetters, Transposed(r.Solution, r.Size));
    return CountLetters(columns) > CountLetters(rows) ? columns : rows;
}

Message PuzzleProblem(const PuzzleRecord& r)
{
    // The size comes first: every later check and the hint cells depend on it.
    if (!IsPlayableSize(r.Size))
        return Message::Tr("Size must be 3, 4 or 5 (%1)").Arg(r.Size);
    // The word list names the puzzle's rules; there is no third one to show or to play by.
    if (r.Dictionary != 0 && r.Dictionary != 1)
        return Message::Tr("Dictionary must be 0 (Medium) or 1 (Large) (%1)").Arg(r.Dictionary);
    const auto cells = static_cast<size_t>(r.Size * r.Size);
    const std::string pool = Shorten(r.FillLetters);
    const std::string grid = Shorten(r.GridLetters);
    const std::string solution = Shorten(r.Solution);
    if (r.FillLetters.size() + static_cast<size_t>(CountLetters(r.GridLetters)) != cells)
        return Message::Tr("Must be %1 Fill letters (%2)+grid letters (%3)").Arg(cells).Arg(pool).Arg(grid);
    if (r.GridLetters.size() != cells)
        return Message::Tr("Must be %1 dots and grid letters (%2)").Arg(cells).Arg(grid);
    if (!r.Solution.empty() && r.Solution.size() != cells)
        return Message::Tr("If solution exists, it must contain %1 letters(%2)").Arg(cells).Arg(solution);
    // Play and search index their letter tables by letter; other bytes must not reach them.
    // The pool may be typed in lower case: the grid view upper-cases it.
    if (!std::all_of(r.FillLetters.begin(), r.FillLetters.end(), IsAsciiLetter))
        return Message::Tr("FillLetters may hold only the letters A to Z (%1)").Arg(pool);
    if (!IsGridText(r.GridLetters))
        return Message::Tr("GridLetters may hold only dots and the letters A to Z (%1)").Arg(grid);
    if (!AllPuzzleLetters(r.Solution))
        return Message::Tr("Solution may hold only the letters A to Z (%1)").Arg(solution);
    return {};
}

Message PuzzleLoadError(const std::string& section, const Message& reason)
{
    return Message::Tr("Error in puzzle %1. Not loaded\r%2").Arg(Shorten(section)).Arg(reason);
}

void MakePuzzleOfSquare(PuzzleRecord& puzzle, const std::string& square)
{
    std::string start(square.size(), '.');
    if (!square.empty())
        start[0] = square[0];
    MakePuzzleOfSquare(puzzle, square, start);
}

void MakePuzzleOfSquare(PuzzleRecord& puzzle, const std::string& square, const std::string& start)
{
    puzzle.Solution = square;
    puzzle.GridLetters = start;
    puzzle.InitialGrid = start;
    puzzle.HintCount = CountLetters(start);
    puzzle.FillLetters = PoolOf(square, start);
}

std::vector<std::pair<std::string, std::string>> PuzzleSectionEntries(const PuzzleRecord& puzzle, int size)
{
    std::vector<std::pair<std::string, std::string>> entries{{"Size", std::to_string(size)},
                                                             {"FillLetters", puzzle.FillLetters},
                                                             {"GridLetters", puzzle.GridLetters},
                                                             {"Solution", puzzle.Solution},
                                                             {"Dictionary", std::to_string(puzzle.Dictionary)},
                                                             {"Unique", puzzle.Unique ? "1" : "0"},
                                                             {"Highscore", std::to_string(puzzle.HighScore)}};
    if (puzzle.Level != Difficulty::None)
        entries.emplace_back("Level", DifficultyName(puzzle.Level));
    return entries;
}

bool WritePuzzleSection(IniFile& file, const std::string& section, const PuzzleRecord& puzzle,
                        int size, std::string& error)
{
    // One replacement of the file: a failed save never leaves a section half old, half new.
    return file.Update(
        [&](const IniFile& current) {
            std::vector<std::pair<std::string, std::string>> entries = PuzzleSectionEntries(puzzle, size);
            if (puzzle.Level == Difficulty::None && current.HasKey(section, "Level"))
                entries.emplace_back("Level", "");
            return std::vector<IniSectionWrite>{{section, std::move(entries)}};
        },
        error);
}

}  // namespace quadlex
