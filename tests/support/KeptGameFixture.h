#pragma once
// A kept game with some history, for the tests of the kept-game file.
#include "PlayFixture.h"
#include "core/app/Resume.h"

namespace quadlex::testing {

// The default puzzle after T, U and a wrong N were placed and the N taken back by undo.
inline resume::KeptGame Played()
{
    PlayModel p;
    p.Show(DefaultCase());
    p.Edit([](Game& g) { g.State.HintCells = {{2, 0}}; });
    p.TypeAt(0, 0, 'T');
    p.TypeAt(1, 0, 'U');
    p.TypeAt(0, 1, 'N');
    p.Model.Undo();
    auto kept = resume::GameToKeep(p.Model.Snapshot(), p.Model.Moves(), p.Host.PlayClockNow());
    EXPECT_TRUE(kept.has_value());
    return kept.value_or(resume::KeptGame{});
}

}  // namespace quadlex::testing
