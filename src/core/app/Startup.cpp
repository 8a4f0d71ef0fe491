/*
 * Seeds the shared generator, loads the word list and remembered options, then starts a game on
 * the default puzzle.
 */
#include "core/app/Startup.h"

#include "core/app/Options.h"
#include "core/common/Random.h"
#include "core/play/PlayRun.h"
#include "core/play/Show.h"
#include "core/store/Settings.h"

namespace quadlex::startup {

void FormCreate(Game& g, Context& ctx)
{
    ProgramRandom().seed(Random::clockSeed());
    ctx.dic.LoadMediumDic();
    options::ReadRemembered(g, ctx);
    PlayState& s = g.State;
    s.CurrentCase = DefaultCase();
    s.PuzzleMode = pmPlay;
    g.Page.FrontMemo = GuideMemo::Play;
    TransposeSolution(s);
    s.CurrentCase.Name = "Default";
    show::ShowCase(g, ctx);
    playrun::NewGame(g, ctx);
    // Set last, so that start-up ends in pmReady and unmodified whatever the steps above left
    // there.
    s.PuzzleMode = pmReady;
    s.Modified = false;
}

}  // namespace quadlex::startup
