#include "core/app/SaveLoad.h"

#include <algorithm>
#include <optional>

#include "core/app/Options.h"
#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"
#include "core/store/IniFile.h"
#include "core/store/Places.h"
#include "core/store/PuzzleFile.h"
#include "core/store/PuzzleNames.h"

namespace quadlex::saveload {

namespace {

// Why the file can't hold `name` as a section, or empty when it can.
Message NameProblem(const std::string& name)
{
    if (name.empty())
        return Message::Tr("The puzzle name must not be empty.");
    if (name.find(']') != std::string::npos)
        return Message::Tr("The puzzle name must not contain ']'.");
    if (name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return Message::Tr("The puzzle name must not contain a line break.");
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(name.front()) || blank(name.back()))
        return Message::Tr("The puzzle name must not begin or end with a blank.");
    return {};
}

const Message kSaveCaption = Message::Tr("Save current puzzle");

bool Holds(const std::vector<std::string>& names, const std::string& name)
{
    return std::any_of(names.begin(), names.end(), [&name](const std::string& n) { return SameIniName(n, name); });
}

// Whether `name` is an entry of the file that holds another puzzle than the current one.
bool HoldsOtherPuzzle(const Game& g, const IniFile& file, const std::string& name)
{
    if (SameIniName(name, g.State.LoadedFrom) || SameIniName(name, g.State.SavedTo))
        return false;
    return Holds(file.SectionNames(), name);
}

// The save's warnings (grid letters that become hints, no known solution) and the answer to
// them; Yes when there is nothing to warn of.
Answer AskSaveAnyway(const PuzzleRecord& c, Context& ctx)
{
    const int onGrid = CountLetters(c.GridLetters);
    const bool hints = onGrid > c.HintCount;
    const bool unsolved = c.Solution.empty();
    if (!hints && !unsolved)
        return Answer::Yes;
    if (!hints)
        return ctx.prompter.ask(Message::Tr("\rSolution not known. \r save anyway?"), Buttons::YesNoCancel);
    // A full grid stored as hints is a puzzle with nothing left to play: said so.
    Message warning;
    if (onGrid == c.Size * c.Size)
        warning = unsolved ? Message::Tr("All %1 grid letters will be saved as hints: nothing would be left to "
                                     "place.\rSolution not known. \r save anyway?")
                           : Message::Tr("All %1 grid letters will be saved as hints: nothing would be left to "
                                     "place.\r save anyway?");
    else
        warning = unsolved ? Message::Tr("%1 current grid letters will be saved as hints.\rSolution not known. \r save anyway?")
                           : Message::Tr("%1 current grid letters will be saved as hints.\r save anyway?");
    warning.Arg(onGrid);
    return ctx.prompter.ask(warning, Buttons::YesNoCancel);
}

// Asked until the name is one the file can hold and the user agrees to what it replaces;
// nothing when Cancel ends the save in either box.
std::optional<std::string> AskSaveName(const Game& g, Context& ctx, const IniFile& file)
{
    std::string proposed = g.Puzzle().Name;
    for (;;) {
        const std::optional<std::string> typed = ctx.prompter.input(kSaveCaption, Message::Tr("Enter puzzle name"), proposed);
        if (!typed)
            return std::nullopt;
        const std::string& name = *typed;
        proposed = name;
        if (const Message problem = NameProblem(name); !problem.empty()) {
            ctx.prompter.inform(Message::Tr("Puzzle name \"%1\" cannot be used.\r%2").Arg(Shorten(name)).Arg(problem));
            continue;
        }
        if (!HoldsOtherPuzzle(g, file, name))
            return name;
        const Answer replace =
            ctx.prompter.ask(Message::Tr("A puzzle named %1 is already saved. Replace it?\r"
                                     "Click \"No\" to enter another name")
                                 .Arg(Shorten(name)),
                             Buttons::YesNoCancel);
        if (replace == Answer::Yes)
            return name;
        if (replace == Answer::Cancel)
            return std::nullopt;
    }
}

// The puzzle as it is stored: a grid letter the known solution contradicts goes back into the
// pool rather than becoming a given.
PuzzleRecord StoredPuzzle(const PuzzleRecord& c)
{
    PuzzleRecord stored = c;
    stored.GridLetters = StorableGrid(c);
    for (std::size_t i = 0; i < c.GridLetters.size(); ++i)
        if (stored.GridLetters[i] != c.GridLetters[i])
            stored.FillLetters += c.GridLetters[i];
    SortLetters(stored.FillLetters);
    return stored;
}

void MarkSaved(PlayState& s)
{
    s.Modified = false;
    s.TypedUnsaved = false;
}

}  // namespace

namespace {

// `closing`: the window closes and its game is kept for the next run, so No leaves the game's
// changes marked unsaved there (the next new puzzle asks again).
bool Confirm(Game& g, Context& ctx, Outcome& did, bool typedCounts, bool closing)
{
    PlayState& s = g.State;
    if (!s.Modified && !(typedCounts && s.TypedUnsaved))
        return true;
    const Answer a = ctx.prompter.ask(Message::Tr("Save current case first?"), Buttons::YesNoCancel);
    if (a == Answer::Cancel)
        return false;
    if (a == Answer::No && closing)
        return true;
    const bool modified = s.Modified;
    const bool typed = s.TypedUnsaved;
    s.Modified = false;
    if (typedCounts)
        s.TypedUnsaved = false;
    if (a == Answer::Yes) {
        // The same choice as the Save button's: a played grid is not silently stored as the
        // hints of a puzzle with nothing left to place.
        const SaveOutcome saved = SaveAsChosen(g, ctx, did);
        // Nothing reached the file (the save was cancelled or failed): the changes are still
        // unsaved, and the action that asked must not throw them away.
        if (saved == SaveOutcome::Cancelled || saved == SaveOutcome::Failed) {
            s.Modified = modified;
            s.TypedUnsaved = typed;
            return false;
        }
    }
    return true;
}

}  // namespace

bool ConfirmSaveChanges(Game& g, Context& ctx, Outcome& did, bool typedCounts)
{
    return Confirm(g, ctx, did, typedCounts, false);
}

std::string NewPuzzleName(const Context& ctx, const std::string& base)
{
    return FreePuzzleName(IniFile(ctx.places.puzzleFile).SectionNames(), base);
}

SaveOutcome SavePuzzle(Game& g, Context& ctx)
{
    PuzzleRecord& c = g.Puzzle();
    IniFile file(ctx.places.puzzleFile);
    PuzzleRecord stored = StoredPuzzle(c);

    // Nothing is stored that loading would refuse (the blank grid a failed generation leaves,
    // a pool of the wrong size): it would be lost the next time it was wanted.
    if (const Message problem = PuzzleProblem(stored); !problem.empty()) {
        ctx.prompter.inform(Message::Tr("Error in puzzle %1. Not saved\r%2").Arg(Shorten(c.Name)).Arg(problem));
        return SaveOutcome::Failed;
    }
    // The stored size is the one the strings have; the working size may differ.
    const int size = c.Size;
    const Answer a = AskSaveAnyway(stored, ctx);
    if (a == Answer::Cancel)
        return SaveOutcome::Cancelled;
    if (a == Answer::No) {
        MarkSaved(g.State);
        return SaveOutcome::Declined;
    }
    const std::optional<std::string> name = AskSaveName(g, ctx, file);
    if (!name)
        return SaveOutcome::Cancelled;
    c.Name = *name;
    stored.Name = c.Name;
    if (IsSolved(c) && g.State.Score > c.HighScore)
        stored.HighScore = g.State.Score;
    std::string error;
    if (!MakeFolderFor(ctx.places, ctx.places.puzzleFile, error) ||
        !WritePuzzleSection(file, c.Name, stored, size, error)) {
        ctx.prompter.inform(
            Message::Tr("Could not save the puzzle in %1\r%2").Arg(ctx.places.puzzleFile).Arg(ErrorText(error)));
        return SaveOutcome::Failed;
    }
    c.HighScore = stored.HighScore;
    g.State.SavedTo = c.Name;
    MarkSaved(g.State);
    return SaveOutcome::Saved;
}

SaveOutcome SaveAsChosen(Game& g, Context& ctx, Outcome& did)
{
    // An untouched grid has only one thing to save: no question. (While a search runs the grid
    // is always untouched: the search restarted it, and play is refused until it ends.)
    if (g.Puzzle().GridLetters == g.Puzzle().InitialGrid)
        return SavePuzzle(g, ctx);
    // A full grid (a solve just finished) as hints would leave nothing to play: Return answers
    // No, the starting position.
    const bool full = g.Puzzle().GridLetters.find('.') == std::string::npos;
    switch (ctx.prompter.ask(Message::Tr("Do you want to save current grid contents as initial hints after "
                             "saving?\rClick \"No\" to restore grid to initial condition before "
                             "saving\rClick \"Cancel\" to abort save operation"),
                             full ? Buttons::YesNoCancelNoByDefault : Buttons::YesNoCancel)) {
    case Answer::Yes:
        return SavePuzzle(g, ctx);
    case Answer::No:
        did |= AsFreshStart(show::ResetBtnClick(g));   // the saved start is where play begins again
        return SavePuzzle(g, ctx);
    case Answer::Cancel:
        break;
    }
    return SaveOutcome::Cancelled;
}

Outcome SaveBtnClick(Game& g, Context& ctx)
{
    Outcome did;
    if (!g.IsBusy())
        SaveAsChosen(g, ctx, did);
    return did;
}

bool FormCloseQuery(Game& g, Context& ctx, Outcome& did)
{
    return Confirm(g, ctx, did, true, true);
}

namespace {

// The list dialog over the file's entries, the current puzzle's preselected; the chosen
// entry's name, or nothing (after a message when there was nothing to choose).
std::optional<std::string> ChooseEntry(const Game& g, Context& ctx, const IniFile& file)
{
    const std::vector<std::string> names = file.SectionNames();
    int selected = names.empty() ? -1 : 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (SameIniName(names[i], g.Puzzle().Name)) {
            selected = static_cast<int>(i);
            break;
        }
    if (!ctx.host.ShowPuzzleDialog(names, selected))
        return std::nullopt;
    if (names.empty()) {
        ctx.prompter.inform(Message::Tr("There are no saved puzzles in %1").Arg(ctx.places.puzzleFile));
        return std::nullopt;
    }
    if (selected < 0 || static_cast<std::size_t>(selected) >= names.size()) {
        ctx.prompter.inform(Message::Tr("No puzzle selected"));
        return std::nullopt;
    }
    return names[static_cast<std::size_t>(selected)];
}

}  // namespace

Outcome LoadPuzzle(Game& g, Context& ctx)
{
    Outcome did;
    if (!ConfirmSaveChanges(g, ctx, did))
        return did;
    IniFile file(ctx.places.puzzleFile);
    // A file that is there but can't be read is not an empty one.
    if (!file.ReadError().empty()) {
        ctx.prompter.inform(
            Message::Tr("Could not read %1\r%2").Arg(ctx.places.puzzleFile).Arg(ErrorText(file.ReadError())));
        return did;
    }
    const std::optional<std::string> section = ChooseEntry(g, ctx, file);
    if (!section)
        return did;
    PuzzleRecord r;
    const Message reason = ReadPuzzleSection(file, *section, r);
    // A refused entry leaves the program as it was: the current puzzle keeps its hint cells,
    // its score and its word list.
    if (!reason.empty()) {
        ctx.prompter.inform(PuzzleLoadError(*section, reason));
        return did;
    }

    options::SetDicChoice(g, ctx, r.Dictionary);
    PlayState& s = g.State;
    s.HintCells.clear();
    for (std::size_t p = 0; p < r.GridLetters.size(); ++p)
        if (IsPuzzleLetter(r.GridLetters[p]))
            s.HintCells.push_back({static_cast<std::int32_t>(p) % r.Size, static_cast<std::int32_t>(p) / r.Size});
    s.Score = 0;
    s.CurrentCase = r;
    s.LoadedFrom = *section;
    s.SavedTo.clear();
    options::SetSizeChoice(g, r.Size - kMinGridSize);
    show::ShowCase(g, ctx);
    playrun::NewGame(g, ctx);
    return Outcome::FreshStart();
}

}  // namespace quadlex::saveload
