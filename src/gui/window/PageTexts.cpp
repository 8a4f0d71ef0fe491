/*
 * Words a game's state as label strings and reduces a locale's separator to one byte; the game is
 * only read and nothing is kept between calls. A caller passes its separators through LocaleChar
 * first and hands the bytes to Of. PlayTime stands apart, so the running clock can be reworded
 * without the rest.
 */
#include "gui/window/PageTexts.h"

#include "core/puzzle/PuzzleTexts.h"
#include "core/search/Progress.h"
#include "gui/platform/QtPrompter.h"

namespace quadlex {

PageTexts PageTexts::Of(const Game& g, char decimal, char thousands)
{
    const PuzzleRecord& c = g.Puzzle();
    PageTexts t;
    t.current = tr("Current Puzzle: %1").arg(QString::fromStdString(c.Name));
    t.solved = c.Solution.empty() ? tr("Solution is Unknown") : tr("Solution is Known");
    // A level's puzzles all have one solution: the level says more.
    t.oneSolution = c.Level != Difficulty::None ? QtPrompter::Translated(LevelText(c.Level))
                    : g.IsOneSolutionPuzzle()   ? tr("One solution")
                                                : QString();
    // The rules are worded as a printed sheet words them: one text each, with the sheet's.
    t.dictionary = QtPrompter::Translated(DictionaryText(c.Dictionary));
    t.unique = QtPrompter::Translated(UniqueText(c.Unique));
    t.gridSize = QtPrompter::Translated(GridSizeText(c.Size));
    t.score = tr("Score: %1").arg(g.State.Score);
    const SearchProgress& p = g.Progress;
    // GenerationBegun is tested before Read and wins when both are set; the loop count below looks
    // at Read alone.
    t.solveTime = p.GenerationBegun ? tr("0:0.000 (Min:Sec)")
                  : p.Read          ? QtPrompter::Translated(FormatSolveTime(p.Seconds, decimal))
                                    : QStringLiteral("0:00:00");
    t.loops = p.Read ? QtPrompter::Translated(FormatTestCount(p.Tests, thousands)) : QStringLiteral("0");
    return t;
}

QString PageTexts::PlayTime(const Game& g, std::int64_t now)
{
    return tr("Time %1").arg(QString::fromStdString(FormatPlayTime(g.Run.Clock.ElapsedMs(now))));
}

// An empty or longer string gives the fallback. A ',' passes through, U+00A0 and U+202F become a
// blank, and U+2019, being above 127, gives the fallback.
char LocaleChar(const QString& s, char fallback)
{
    if (s.size() != 1)
        return fallback;
    const char16_t u = s.at(0).unicode();
    if (u == 0xA0 || u == 0x202F)
        return ' ';
    return u < 128 ? static_cast<char>(u) : fallback;
}

}  // namespace quadlex
