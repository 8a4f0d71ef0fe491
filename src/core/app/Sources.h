#pragma once
// Where the current puzzle comes from: the puzzle-source choice (load, generate, manual entry,
// modify, and a fifth, the puzzle of the day), "Set as current puzzle", and the letters box in
// which a puzzle's letters are typed.
#include <optional>
#include <string>

#include "core/play/Context.h"
#include "core/play/Game.h"
#include "core/play/Move.h"

namespace quadlex::sources {

// A choice in the puzzle-source group. A source that makes or changes a puzzle needs the options
// for new puzzles first: it returns what the options dialog is to show, and goes on in
// OptionsChosen once the window has shown it. Loading needs no dialog and is done here.
// Each rule tells its caller what it did to the position (play/Move); one that answers
// something else besides adds that to `did`.
std::optional<OptionsRequest> OpsGrp1Click(Game& g, Context& ctx, int index, Outcome& did);
// The options dialog that `source` asked for has closed with `choice`, by OK (`accepted`) or not.
Outcome OptionsChosen(Game& g, Context& ctx, int source, const OptionsState& choice, bool accepted);

// Set as current, telling the solve button whether the user cancelled it (a closed box or
// Cancel in the save question), which ends the solve as well.
enum class SetCurrentOutcome { Done, Cancelled };
SetCurrentOutcome SetCurrentBtnClick(Game& g, Context& ctx, Outcome& did);

// Key down in the letters box: may offer modify mode. True when the key goes on to the box;
// false when the offer was declined, so that the box, which then shows the pool, gets no
// stray letter (its key release went to the question and never reaches AvailableKeyUp).
bool AvailableKeyDown(Game& g, Context& ctx, Outcome& did);
// Key up in the letters box, with the box's text as typed. The box keeps letters only, no more
// than the grid holds; anything else is refused with a beep.
Outcome AvailableKeyUp(Game& g, Context& ctx, const std::string& text);

}  // namespace quadlex::sources
