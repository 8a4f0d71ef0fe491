// The puzzle file: the record format of one puzzle section, and the main window's workflows on
// it (the question about unsaved changes, load through the list dialog, save under a name, the
// Save button and the close question). The file is opened for each operation and released at
// its end; nothing of it is kept between operations.
#include "puzzle/PuzzleFile.h"

#include <algorithm>

#include "app/MainModel.h"
#include "common/Text.h"
#include "common/Sizes.h"

namespace quadlex {

namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Why the file can't hold `name` as a section, or empty when it can.
std::string NameProblem(const std::string& name)
{
    if (name.empty())
        return "The puzzle name must not be empty.";
    if (name.find(']') != std::string::npos)
        return "The puzzle name must not contain ']'.";
    if (name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return "The puzzle name must not contain a line break.";
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(name.front()) || blank(name.back()))
        return "The puzzle name must not begin or end with a blank.";
    return {};
}

const char* const kSaveCaption = "Save current puzzle";

}  // namespace

std::string ReadPuzzleSection(const IniFile& file, const std::string& section, TCaserec& out)
{
    TCaserec r;
    r.Name = section;
    r.Size = file.ReadInteger(section, "Size", 3);
    r.FillLetters = file.ReadString(section, "FillLetters", "");
    r.GridLetters = file.ReadString(section, "GridLetters", "");
    r.Solution = file.ReadString(section, "Solution", "");
    r.Dictionary = file.ReadInteger(section, "Dictionary", 1);
    r.Unique = file.ReadBool(section, "Unique", false);
    r.HighScore = file.ReadInteger(section, "Highscore", 0);
    r.HintCount = CountLetters(r.GridLetters);
    r.InitialGrid = r.GridLetters;
    out = r;
    return PuzzleProblem(r);
}

std::string PuzzleProblem(const TCaserec& r)
{
    // The size comes first: every later check and the hint cells depend on it.
    if (!IsPlayableSize(r.Size))
        return "Size must be 3, 4 or 5 (" + std::to_string(r.Size) + ")";
    // The word list names the puzzle's rules; there is no third one to show or to play by.
    if (r.Dictionary != 0 && r.Dictionary != 1)
        return "Dictionary must be 0 (Medium) or 1 (Large) (" + std::to_string(r.Dictionary) + ")";
    const auto cells = static_cast<size_t>(r.Size * r.Size);
    const std::string n = std::to_string(cells);
    const std::string pool = Shorten(r.FillLetters);
    const std::string grid = Shorten(r.GridLetters);
    const std::string solution = Shorten(r.Solution);
    if (r.FillLetters.size() + static_cast<size_t>(CountLetters(r.GridLetters)) != cells)
        return "Must be " + n + " Fill letters (" + pool + ")+grid letters (" + grid + ")";
    if (r.GridLetters.size() != cells)
        return "Must be " + n + " dots and grid letters (" + grid + ")";
    if (!r.Solution.empty() && r.Solution.size() != cells)
        return "If solution exists, it must contain " + n + " letters(" + solution + ")";
    // Play and search index their letter tables by letter; other bytes must not reach them.
    // The pool may be typed in lower case: the grid view upper-cases it.
    for (char c : r.FillLetters)
        if (!IsLetter(c) && !(c >= 'a' && c <= 'z'))
            return "FillLetters may hold only the letters A to Z (" + pool + ")";
    for (char c : r.GridLetters)
        if (!IsLetter(c) && c != '.')
            return "GridLetters may hold only dots and the letters A to Z (" + grid + ")";
    for (char c : r.Solution)
        if (!IsLetter(c))
            return "Solution may hold only the letters A to Z (" + solution + ")";
    return {};
}

std::string PuzzleLoadError(const std::string& section, const std::string& reason)
{
    return "Error in puzzle " + Shorten(section) + ". Not loaded" + "\r" + reason;
}

void MakePuzzleOfSquare(TCaserec& puzzle, const std::string& square)
{
    puzzle.Solution = square;
    puzzle.GridLetters.assign(square.size(), '.');
    if (!square.empty())
        puzzle.GridLetters[0] = square[0];
    puzzle.InitialGrid = puzzle.GridLetters;
    puzzle.HintCount = 1;
    puzzle.FillLetters = square.empty() ? std::string() : square.substr(1);
    SortLetters(puzzle.FillLetters);
}

std::vector<std::pair<std::string, std::string>> PuzzleSectionEntries(const TCaserec& puzzle, int size)
{
    return {{"Size", std::to_string(size)},
            {"FillLetters", puzzle.FillLetters},
            {"GridLetters", puzzle.GridLetters},
            {"Solution", puzzle.Solution},
            {"Dictionary", std::to_string(puzzle.Dictionary)},
            {"Unique", puzzle.Unique ? "1" : "0"},
            {"Highscore", std::to_string(puzzle.HighScore)}};
}

bool WritePuzzleSection(IniFile& file, const std::string& section, const TCaserec& puzzle,
                        int size, std::string& error)
{
    // One replacement of the file: a failed save never leaves a section half old, half new.
    return file.WriteStrings(section, PuzzleSectionEntries(puzzle, size), error);
}

bool MainModel::ConfirmSaveChanges(bool typedCounts)
{
    if (!State.Modified && !(typedCounts && State.TypedUnsaved))
        return true;
    const Answer a = m_prompter.ask("Save current case first?", Buttons::YesNoCancel);
    if (a == Answer::Cancel)
        return false;
    const bool modified = State.Modified;
    const bool typed = State.TypedUnsaved;
    State.Modified = false;
    if (typedCounts)
        State.TypedUnsaved = false;
    if (a == Answer::Yes) {
        // The same choice as the Save button's: a played grid is not silently stored as the
        // hints of a puzzle with nothing left to place.
        const SaveOutcome saved = SaveAsChosen();
        // Nothing reached the file (the save was cancelled or failed): the changes are still
        // unsaved, and the action that asked must not throw them away.
        if (saved == SaveOutcome::Cancelled || saved == SaveOutcome::Failed) {
            State.Modified = modified;
            State.TypedUnsaved = typed;
            return false;
        }
    }
    return true;
}

void MainModel::SavePuzzle()
{
    SaveCurrentPuzzle();
}

std::string MainModel::NewPuzzleName(const std::string& base) const
{
    const std::vector<std::string> names = IniFile(State.PuzzleFileName).SectionNames();
    auto held = [&names](const std::string& name) {
        return std::any_of(names.begin(), names.end(),
                           [&name](const std::string& n) { return SameIniName(n, name); });
    };
    if (!held(base))
        return base;
    // "GenCase2", "New puzzle 2": the number joins a name of several words with a blank.
    const std::string separator = base.find(' ') == std::string::npos ? "" : " ";
    for (int k = 2;; ++k)
        if (std::string name = base + separator + std::to_string(k); !held(name))
            return name;
}

// Whether `name` is an entry of the file that holds another puzzle than the current one.
bool MainModel::HoldsOtherPuzzle(const IniFile& file, const std::string& name) const
{
    if (SameIniName(name, State.LoadedFrom) || SameIniName(name, State.SavedTo))
        return false;
    const std::vector<std::string> names = file.SectionNames();
    return std::any_of(names.begin(), names.end(),
                       [&name](const std::string& n) { return SameIniName(n, name); });
}

MainModel::SaveOutcome MainModel::SaveCurrentPuzzle()
{
    TCaserec& c = State.CurrentCase;
    IniFile file(State.PuzzleFileName);

    // Nothing is stored that loading would refuse (the blank grid a failed generation leaves,
    // a pool of the wrong size): it would be lost the next time it was wanted.
    if (const std::string problem = PuzzleProblem(c); !problem.empty()) {
        m_prompter.inform("Error in puzzle " + Shorten(c.Name) + ". Not saved\r" + problem);
        return SaveOutcome::Failed;
    }

    // The stored size is the one the strings have; the working size may differ.
    const int size = c.Size;
    std::string warning;
    const int onGrid = CountLetters(c.GridLetters);
    if (onGrid > c.HintCount)
        warning = std::to_string(onGrid) + " current grid letters will be saved as hints.";
    if (c.Solution.empty())
        warning += "\rSolution not known. ";
    const Answer a = warning.empty()
                         ? Answer::Yes
                         : m_prompter.ask(warning + "\r" + " save anyway?", Buttons::YesNoCancel);
    if (a == Answer::Cancel)
        return SaveOutcome::Cancelled;
    if (a == Answer::No) {
        State.Modified = false;
        State.TypedUnsaved = false;
        return SaveOutcome::Declined;
    }

    // Asked until the name is one the file can hold and the user agrees to what it replaces;
    // Cancel in either box ends the save with nothing written.
    std::string proposed = c.Name;
    std::string name;
    for (;;) {
        const std::optional<std::string> typed =
            m_prompter.input(kSaveCaption, "Enter puzzle name", proposed);
        if (!typed)
            return SaveOutcome::Cancelled;
        name = *typed;
        proposed = name;
        if (const std::string problem = NameProblem(name); !problem.empty()) {
            m_prompter.inform("Puzzle name \"" + Shorten(name) + "\" cannot be used.\r" + problem);
            continue;
        }
        if (!HoldsOtherPuzzle(file, name))
            break;
        const Answer replace =
            m_prompter.ask("A puzzle named " + Shorten(name) + " is already saved. Replace it?\r"
                           "Click \"No\" to enter another name",
                           Buttons::YesNoCancel);
        if (replace == Answer::Yes)
            break;
        if (replace == Answer::Cancel)
            return SaveOutcome::Cancelled;
    }
    c.Name = name;
    CurrentLbl = "Current Puzzle: " + c.Name;

    TCaserec stored = c;
    if (c.GridLetters == c.Solution && State.Score > c.HighScore)
        stored.HighScore = State.Score;
    std::string error;
    if (!WritePuzzleSection(file, c.Name, stored, size, error)) {
        m_prompter.inform("Could not save the puzzle in " + State.PuzzleFileName + "\r" + error);
        m_host.RefreshWindow();
        return SaveOutcome::Failed;
    }
    c.HighScore = stored.HighScore;
    State.SavedTo = c.Name;
    State.Modified = false;
    State.TypedUnsaved = false;
    m_host.RefreshWindow();
    return SaveOutcome::Saved;
}

MainModel::SaveOutcome MainModel::SaveAsChosen()
{
    // An untouched grid has only one thing to save: no question. (While a search runs the grid
    // is always untouched: the search restarted it, and play is refused until it ends.)
    if (State.CurrentCase.GridLetters == State.CurrentCase.InitialGrid)
        return SaveCurrentPuzzle();
    switch (m_prompter.ask("Do you want to save current grid contents as initial hints after "
                           "saving?\rClick \"No\" to restore grid to initial condition before "
                           "saving\rClick \"Cancel\" to abort save operation",
                           Buttons::YesNoCancel)) {
    case Answer::Yes:
        return SaveCurrentPuzzle();
    case Answer::No:
        ResetBtnClick();
        return SaveCurrentPuzzle();
    case Answer::Cancel:
        break;
    }
    return SaveOutcome::Cancelled;
}

void MainModel::SaveBtnClick()
{
    if (IsBusy())
        return;
    SaveAsChosen();
}

bool MainModel::FormCloseQuery()
{
    return ConfirmSaveChanges();
}

void MainModel::LoadPuzzle()
{
    if (!ConfirmSaveChanges())
        return;
    IniFile file(State.PuzzleFileName);
    // A file that is there but can't be read is not an empty one.
    if (!file.ReadError().empty()) {
        m_prompter.inform("Could not read " + State.PuzzleFileName + "\r" + file.ReadError());
        return;
    }
    const std::vector<std::string> names = file.SectionNames();
    int selected = names.empty() ? -1 : 0;
    for (size_t i = 0; i < names.size(); ++i)
        if (SameIniName(names[i], State.CurrentCase.Name)) {
            selected = static_cast<int>(i);
            break;
        }
    if (!m_prompter.showPuzzleDialog(names, selected))
        return;
    if (names.empty()) {
        m_prompter.inform("There are no saved puzzles in " + State.PuzzleFileName);
        return;
    }
    if (selected < 0 || static_cast<size_t>(selected) >= names.size()) {
        m_prompter.inform("No puzzle selected");
        return;
    }

    const std::string& section = names[static_cast<size_t>(selected)];
    TCaserec r;
    const std::string reason = ReadPuzzleSection(file, section, r);
    // A refused entry leaves the program as it was: the current puzzle keeps its hint cells,
    // its score and its word list.
    if (!reason.empty()) {
        m_prompter.inform(PuzzleLoadError(section, reason));
        return;
    }

    SetDicChoice(r.Dictionary);
    State.HintCells.clear();
    for (size_t p = 0; p < r.GridLetters.size(); ++p)
        if (IsLetter(r.GridLetters[p]))
            State.HintCells.push_back({static_cast<std::int32_t>(p) % r.Size,
                                       static_cast<std::int32_t>(p) / r.Size});
    State.Score = 0;
    State.CurrentCase = r;
    State.LoadedFrom = section;
    State.SavedTo.clear();
    SetSizeChoice(r.Size - 3);
    ShowCase();
}

}  // namespace quadlex
