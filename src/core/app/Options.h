#pragma once
// Options for new puzzles: what the dialog is shown with, the handlers of its choices, and the
// blank puzzle made from its settings. The window shows the dialog; the choices made there reach
// the model once it has closed (Choose), never while a rule runs.
#include "core/play/Context.h"
#include "core/play/Game.h"

namespace quadlex::options {

// The dialog as a puzzle source shows it: for "Modify the current puzzle" (`forModify`) or the
// puzzle of the day (`forDaily`).
OptionsRequest Request(const Game& g, const Context& ctx, bool forModify, bool forDaily);
// The options kept in Settings.ini, as the program starts.
void ReadRemembered(Game& g, const Context& ctx);
// The loaded word list has familiarity levels beside it (WordLevels.h): everyday words can be had.
bool ListHasLevels(const Dictionary& dic);
// The dialog's choices take effect: the handler of each choice that changed runs, OK or Cancel
// alike (a word list chosen there stays loaded after Cancel).
void Choose(Game& g, Context& ctx, const OptionsState& choice);

void DicGrpClick(Game& g, Context& ctx, int index);
void SizegrpClick(Game& g, int index);
void UniqueWordsBoxClick(Game& g, bool checked);
// Remembered between runs: written to the settings at once (a failed write is told).
void OneSolutionBoxClick(Game& g, Context& ctx, bool checked);
// The clues panel on or off, remembered as the options are.
void ShowCluesClick(Game& g, Context& ctx, bool on);
// The program setting a choice: runs the change handler only when the choice changes.
void SetDicChoice(Game& g, Context& ctx, int index);
void SetSizeChoice(Game& g, int index);
void NewBlankPuzzle(Game& g, Context& ctx);

}  // namespace quadlex::options
