#pragma once
// The main window's workflows on the puzzle file: the question about unsaved changes, load
// through the list dialog, save under a name, the Save button and the close question. The file
// is opened for each operation and released at its end; nothing of it is kept between them.
#include <string>

#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/Move.h"

namespace quadlex::saveload {

// How a save ended, so that the question about unsaved changes can stop the action that asked
// it when nothing was saved.
enum class SaveOutcome { Saved, Declined, Cancelled, Failed };

// Each rule tells its caller what it did to the position (play/Move); one that answers
// something else besides adds that to `did`.
//
// `typedCounts`: letters typed for a puzzle being set up count as unsaved too. False: the
// action that asked must not go on.
bool ConfirmSaveChanges(Game& g, Context& ctx, Outcome& did, bool typedCounts = true);
Outcome LoadPuzzle(Game& g, Context& ctx);
SaveOutcome SavePuzzle(Game& g, Context& ctx);
// The Save button's choice (the grid as it stands, or the starting position), then the save.
SaveOutcome SaveAsChosen(Game& g, Context& ctx, Outcome& did);
Outcome SaveBtnClick(Game& g, Context& ctx);
bool FormCloseQuery(Game& g, Context& ctx, Outcome& did);   // true: the window may close
// A name for a new puzzle that the puzzle file doesn't hold yet: `base`, or "GenCase2",
// "New puzzle 3", ... when it does.
std::string NewPuzzleName(const Context& ctx, const std::string& base);

}  // namespace quadlex::saveload
