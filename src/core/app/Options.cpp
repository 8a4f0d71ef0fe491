// Options for new puzzles: the dialog's handlers and the blank puzzle made from its settings.
#include "app/MainModel.h"

namespace quadlex {

void MainModel::FormActivate()
{
    FormShow();
}

void MainModel::FormShow()
{
    // Shown for "Modify the current puzzle" the size stays fixed even though the mode becomes
    // pmModify only after the dialog closes: GridSize never differs from the shown puzzle.
    Options.SizegrpEnabled = !(State.PuzzleMode == pmModify || m_optionsForModify);
}

void MainModel::DicGrpClick(int index)
{
    Options.DicGrp = index;
    if (index == 0)
        m_dic.LoadMediumDic();
    else if (index == 1)
        m_dic.LoadLargeDic();
}

void MainModel::SizegrpClick(int index)
{
    // The size takes effect when a new puzzle is made (NewBlankPuzzle), so the working size of
    // the shown puzzle never changes under it.
    Options.Sizegrp = index;
}

void MainModel::SetDicChoice(int index)
{
    if (index != 0 && index != 1) {
        Options.DicGrp = -1;   // no item selected: no handler runs
        return;
    }
    if (index != Options.DicGrp)
        DicGrpClick(index);
}

void MainModel::SetSizeChoice(int index)
{
    if (index < 0 || index > 2) {
        Options.Sizegrp = -1;
        return;
    }
    if (index != Options.Sizegrp)
        SizegrpClick(index);
}

void MainModel::NewBlankPuzzle()
{
    TCaserec& c = State.CurrentCase;
    const int size = (Options.Sizegrp >= 0 ? Options.Sizegrp : 0) + 3;
    State.GridSize = size;
    c.Size = size;
    c.Dictionary = Options.DicGrp;
    c.Unique = Options.UniqueWordsBox;
    c.FillLetters.clear();
    c.GridLetters.assign(static_cast<std::size_t>(size * size), '.');
    c.Solution.clear();
    State.Score = 0;
    c.HighScore = 0;
    c.HintCount = 0;
    c.InitialGrid = c.GridLetters;
    Grid.SetSize(size, size);
    m_host.FitGridToCells();
    for (int r = 0; r < size; ++r)
        for (int col = 0; col < size; ++col)
            Grid.SetCell(col, r, " ");
    State.HintCells.clear();
    State.Score = 0;
    // A new puzzle is none of the file's: it gets a name of its own, so that a save can't
    // replace a stored one unasked.
    c.Name = NewPuzzleName("New puzzle");
    State.LoadedFrom.clear();
    State.SavedTo.clear();
    m_host.RefreshWindow();
}

}  // namespace quadlex
