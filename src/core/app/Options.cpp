#include "core/app/Options.h"

#include <filesystem>

#include "core/app/SaveLoad.h"
#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/dictionary/WordLevels.h"
#include "core/dictionary/WordNet.h"
#include "core/store/Settings.h"

namespace quadlex::options {

namespace {

// A remembered choice is written at once; a failed write is told, and the choice stays for the run.
void Remember(Context& ctx, const char* key, const std::string& value)
{
    const Places& places = ctx.places;
    std::string error;
    if (!WriteOptionSetting(places, key, value, error))
        ctx.prompter.inform(Message::Tr("Could not write %1\r%2").Arg(Shorten(places.settingsIni)).Arg(ErrorText(error)));
}

void Remember(Context& ctx, const char* key, bool on)
{
    Remember(ctx, key, std::string(on ? "1" : "0"));
}

}  // namespace

OptionsRequest Request(const Game& g, const Context& ctx, bool forModify, bool forDaily)
{
    // Shown for "Modify the current puzzle" the size stays fixed even though the mode becomes
    // pmModify only after the dialog closes: GridSize never differs from the shown puzzle.
    OptionsRequest request{g.Options, !(g.State.PuzzleMode == pmModify || forModify), !forDaily};
    request.EverydayEnabled = !forDaily && ListHasLevels(ctx.dic);
    request.CluedEnabled = !forDaily && WordNet().Available();
    request.Choice.DailyDay.reset();
    if (forDaily) {
        request.Today = ctx.today();
        request.Choice.DailyDay = request.Today;
        request.DailyByLevel = ListHasLevels(ctx.dic);
    }
    return request;
}

bool ListHasLevels(const Dictionary& dic)
{
    const std::string& path = dic.LoadedPath();
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(LevelsPathFor(path), error);
}

void ReadRemembered(Game& g, const Context& ctx)
{
    const Settings kept = ReadSettings(ctx.places);
    OptionsState& o = g.Options;
    o.OneSolutionBox = kept.OneSolution;
    o.Level = kept.Level;
    o.EverydayBox = kept.Everyday;
    o.LockGivensBox = kept.LockGivens;
    o.JudgeAsTypedBox = kept.JudgeAsTyped;
    o.CluedBox = kept.Clued;
    o.ShowClues = kept.ShowClues;
}

void Choose(Game& g, Context& ctx, const OptionsState& choice)
{
    SetDicChoice(g, ctx, choice.DicGrp);
    SetSizeChoice(g, choice.Sizegrp);
    if (choice.UniqueWordsBox != g.Options.UniqueWordsBox)
        UniqueWordsBoxClick(g, choice.UniqueWordsBox);
    if (choice.OneSolutionBox != g.Options.OneSolutionBox)
        OneSolutionBoxClick(g, ctx, choice.OneSolutionBox);
    OptionsState& o = g.Options;
    if (choice.Level != o.Level) {
        o.Level = choice.Level;
        Remember(ctx, settingkeys::kDifficulty, std::string(DifficultyName(choice.Level)));
    }
    const std::pair<bool OptionsState::*, const char*> boxes[] = {
        {&OptionsState::EverydayBox, settingkeys::kEveryday},
        {&OptionsState::LockGivensBox, settingkeys::kLockGivens},
        {&OptionsState::JudgeAsTypedBox, settingkeys::kJudgeAsTyped},
        {&OptionsState::CluedBox, settingkeys::kClued},
    };
    for (const auto& [box, key] : boxes)
        if (choice.*box != o.*box) {
            o.*box = choice.*box;
            Remember(ctx, key, o.*box);
        }
}

void DicGrpClick(Game& g, Context& ctx, int index)
{
    g.Options.DicGrp = index;
    if (index == 0)
        ctx.dic.LoadMediumDic();
    else if (index == 1)
        ctx.dic.LoadLargeDic();
}

void SizegrpClick(Game& g, int index)
{
    // The size takes effect when a new puzzle is made (NewBlankPuzzle), so the working size of
    // the shown puzzle never changes under it.
    g.Options.Sizegrp = index;
}

void UniqueWordsBoxClick(Game& g, bool checked)
{
    g.Options.UniqueWordsBox = checked;
}

void OneSolutionBoxClick(Game& g, Context& ctx, bool checked)
{
    g.Options.OneSolutionBox = checked;
    Remember(ctx, settingkeys::kOneSolution, checked);
}

void ShowCluesClick(Game& g, Context& ctx, bool on)
{
    g.Options.ShowClues = on;
    Remember(ctx, settingkeys::kShowClues, on);
}

void SetDicChoice(Game& g, Context& ctx, int index)
{
    if (index != 0 && index != 1) {
        g.Options.DicGrp = -1;   // no item selected: no handler runs
        return;
    }
    if (index != g.Options.DicGrp)
        DicGrpClick(g, ctx, index);
}

void SetSizeChoice(Game& g, int index)
{
    if (index < 0 || index > kMaxGridSize - kMinGridSize) {
        g.Options.Sizegrp = -1;
        return;
    }
    if (index != g.Options.Sizegrp)
        SizegrpClick(g, index);
}

void NewBlankPuzzle(Game& g, Context& ctx)
{
    PuzzleRecord& c = g.Puzzle();
    const int size = (g.Options.Sizegrp >= 0 ? g.Options.Sizegrp : 0) + kMinGridSize;
    g.State.GridSize = size;
    c.Size = size;
    c.Dictionary = g.Options.DicGrp;
    c.Unique = g.Options.UniqueWordsBox;
    c.Level = Difficulty::None;
    c.FillLetters.clear();
    c.GridLetters.assign(static_cast<std::size_t>(size * size), '.');
    c.Solution.clear();
    c.HighScore = 0;
    c.HintCount = 0;
    c.InitialGrid = c.GridLetters;
    g.Grid.SetSize(size, size);
    ctx.host.FitGridToCells();
    g.Grid.Clear();
    g.State.HintCells.clear();
    g.State.Score = 0;
    // A new puzzle is none of the file's: it gets a name of its own, so that a save can't
    // replace a stored one unasked.
    c.Name = saveload::NewPuzzleName(ctx, "New puzzle");
    g.State.LoadedFrom.clear();
    g.State.SavedTo.clear();
}

}  // namespace quadlex::options
