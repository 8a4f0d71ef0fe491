#pragma once
// Where the current puzzle comes from: the puzzle-source choice (load, generate, manual entry,
// modify, and a fifth, the puzzle of the day), "Set as current puzzle", and the letters box in
// which a puzzle's letters are typed.
#include <string>

#include "core/play/Context.h"
#include "core/play/Game.h"

namespace quadlex::sources {

void OpsGrp1Click(Game& g, Context& ctx, int index);

// Set as current, telling the solve button whether the user cancelled it (a closed box or
// Cancel in the save question), which ends the solve as well.
enum class SetCurrentOutcome { Done, Cancelled };
SetCurrentOutcome SetCurrentBtnClick(Game& g, Context& ctx);

// Key down in the letters box: may offer modify mode. True when the key goes on to the box;
// false when the offer was declined, so that the box, which then shows the pool, gets no
// stray letter (its key release went to the question and never reaches AvailableKeyUp).
bool AvailableKeyDown(Game& g, Context& ctx);
// Key up in the letters box, with the box's text as typed (already upper case).
void AvailableKeyUp(Game& g, const std::string& text);

}  // namespace quadlex::sources
