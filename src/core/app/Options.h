#pragma once
// Options for new puzzles: the dialog's handlers and the blank puzzle made from its settings.
#include "core/play/Context.h"
#include "core/play/Game.h"

namespace quadlex::options {

void FormShow(Game& g);
void DicGrpClick(Game& g, Context& ctx, int index);
void SizegrpClick(Game& g, int index);
void UniqueWordsBoxClick(Game& g, bool checked);
// Remembered between runs: written to the settings at once (a failed write is told).
void OneSolutionBoxClick(Game& g, Context& ctx, bool checked);
// The program setting a choice: runs the change handler only when the choice changes.
void SetDicChoice(Game& g, Context& ctx, int index);
void SetSizeChoice(Game& g, int index);
void NewBlankPuzzle(Game& g, Context& ctx);

}  // namespace quadlex::options
