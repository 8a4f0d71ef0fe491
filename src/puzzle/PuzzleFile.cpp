// The puzzle file: the record format of one puzzle section, and the main window's workflows on
// it (the question about unsaved changes, load through the list dialog, save under a name, the
// Save button and the close question). The file is opened for each operation and released at
// its end; nothing of it is kept between operations.
#include "puzzle/PuzzleFile.h"

#include "app/MainModel.h"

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

    // The size comes first: every later check and the hint cells depend on it.
    if (r.Size < 3 || r.Size > 5)
        return "Size must be 3, 4 or 5 (" + std::to_string(r.Size) + ")";
    const auto cells = static_cast<size_t>(r.Size * r.Size);
    const std::string n = std::to_string(cells);
    if (r.FillLetters.size() + static_cast<size_t>(r.HintCount) != cells)
        return "Must be " + n + " Fill letters (" + r.FillLetters + ")+grid letters (" +
               r.GridLetters + ")";
    if (r.GridLetters.size() != cells)
        return "Must be " + n + " dots and grid letters (" + r.GridLetters + ")";
    if (!r.Solution.empty() && r.Solution.size() != cells)
        return "If solution exists, it must contain " + n + " letters(" + r.Solution + ")";
    // Play and search index their letter tables by letter; other bytes must not reach them.
    // The pool may be typed in lower case: the grid view upper-cases it.
    for (char c : r.FillLetters)
        if (!IsLetter(c) && !(c >= 'a' && c <= 'z'))
            return "FillLetters may hold only the letters A to Z (" + r.FillLetters + ")";
    for (char c : r.GridLetters)
        if (!IsLetter(c) && c != '.')
            return "GridLetters may hold only dots and the letters A to Z (" + r.GridLetters + ")";
    for (char c : r.Solution)
        if (!IsLetter(c))
            return "Solution may hold only the letters A to Z (" + r.Solution + ")";
    return {};
}

std::string PuzzleLoadError(const std::string& section, const std::string& reason)
{
    return "Error in puzzle " + section + ". Not loaded" + "\r" + reason;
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

bool MainModel::ConfirmSaveChanges()
{
    if (!State.Modified)
        return true;
    const Answer a = m_prompter.ask("Save current case first?", Buttons::YesNoCancel);
    if (a == Answer::Cancel)
        return false;
    State.Modified = false;
    if (a == Answer::Yes) {
        const SaveOutcome saved = SaveCurrentPuzzle();
        // Nothing reached the file (the save was cancelled or failed): the changes are still
        // unsaved, and the action that asked must not throw them away.
        if (saved == SaveOutcome::Cancelled || saved == SaveOutcome::Failed) {
            State.Modified = true;
            return false;
        }
    }
    return true;
}

void MainModel::SavePuzzle()
{
    SaveCurrentPuzzle();
}

MainModel::SaveOutcome MainModel::SaveCurrentPuzzle()
{
    TCaserec& c = State.CurrentCase;
    IniFile file(State.PuzzleFileName);

    // The stored size is the one the strings have; the working size may differ.
    const int size = c.Size;
    std::string warning;
    const int onGrid = size * size - static_cast<int>(c.FillLetters.size());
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
        return SaveOutcome::Declined;
    }

    // A name the file can't hold as a section is shown again to be corrected; giving it back
    // unchanged (or cancelling) ends the save with nothing written.
    std::string proposed = c.Name;
    std::string name;
    for (;;) {
        name = m_prompter.input(kSaveCaption, "Enter puzzle name", proposed);
        const std::string problem = NameProblem(name);
        if (problem.empty())
            break;
        m_prompter.inform("Puzzle name \"" + name + "\" cannot be used.\r" + problem);
        if (name == proposed)
            return SaveOutcome::Cancelled;
        proposed = name;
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
    State.Modified = false;
    m_host.RefreshWindow();
    return SaveOutcome::Saved;
}

void MainModel::SaveBtnClick()
{
    if (IsBusy())
        return;
    // An untouched grid has only one thing to save: no question.
    if (State.CurrentCase.GridLetters == State.CurrentCase.InitialGrid) {
        SavePuzzle();
        return;
    }
    switch (m_prompter.ask("Do you want to save current grid contents as initial hints after "
                           "saving?\rClick \"No\" to restore grid to initial condition before "
                           "saving\rClick \"Cancel\" to abort save operation",
                           Buttons::YesNoCancel)) {
    case Answer::Yes:
        SavePuzzle();
        break;
    case Answer::No:
        ResetBtnClick();
        SavePuzzle();
        break;
    case Answer::Cancel:
        break;
    }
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
    SetSizeChoice(r.Size - 3);
    ShowCase();
}

}  // namespace quadlex
