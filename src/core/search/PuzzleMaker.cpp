/*
 * Settles at construction where squares come from, a ready table of everyday squares or the
 * generator with its word list, filtered for everyday words when there is no usable table. Each
 * call of Next then builds a source of squares, with the clue test applied where the recipe asks
 * for it, and turns a square into a puzzle by level, by one-solution hints or with the top-left
 * letter alone.
 */
#include "core/search/PuzzleMaker.h"

#include "core/search/EverydaySquares.h"
#include "core/search/OneSolution.h"

namespace quadlex {

ReadOutcome ReadEverydaySource(const std::string& listPath, int n, EverydaySource& out, std::string& error)
{
    EverydaySource source;
    const ReadOutcome levels = ReadWordLevels(listPath, n, source.Levels, error);
    if (levels != ReadOutcome::Read)
        return levels;
    EverydayTable table;
    const ReadOutcome read = ReadEverydayTable(listPath, table, error);
    // Only a failed read ends here: a list without a table is still usable and leaves Table empty.
    // The caller's object is written only once both reads are through, so an early return leaves
    // it as it was.
    if (read == ReadOutcome::Failed)
        return read;
    if (read == ReadOutcome::Read)
        source.Table = std::move(table);
    out = std::move(source);
    return ReadOutcome::Read;
}

PuzzleMaker::PuzzleMaker(const PuzzleRecipe& recipe, std::vector<std::string> words, std::vector<std::string> checked,
                         std::optional<EverydaySource> everyday, const WordNet* wordnet)
    : m_recipe(recipe), m_words(std::move(words)), m_checked(std::move(checked), recipe.N)
{
    if (m_recipe.Clued && wordnet)
        m_clues.emplace(*wordnet);
    if (!m_recipe.Everyday || !everyday)
        return;
    // A table of another size or without squares is passed over in favour of the filtered words.
    // With a table in use the word list stays unfiltered, since squares are then drawn and not
    // generated.
    if (everyday->Table && everyday->Table->Size() == recipe.N && everyday->Table->Count() > 0) {
        m_table = std::move(everyday->Table);
        return;
    }
    // The generator's squares of words that keep the rule whatever else the square holds.
    std::erase_if(m_words, [&](const std::string& w) {
        const int level = everyday->Levels.LevelOf(w);
        // Words of level 0 go, as do those above the limit for the size: for 5×5, level 35 stays
        // and 36 goes.
        return level == 0 || level > EverydayRuleFor(recipe.N).Level;
    });
}

SquareTest PuzzleMaker::Keep()
{
    if (!m_recipe.Clued)
        return {};
    // An empty function would keep every square, so a clued recipe without WordNet needs a test
    // that refuses all of them.
    if (!m_clues)
        return [](const std::string&) { return false; };
    return [this](const std::string& square) { return m_clues->Complete(m_recipe.N, square); };
}

SquareSource PuzzleMaker::Squares(Random& random, SearchHooks& hooks, const KeepLookingFn& keepLooking)
{
    const SquareTest keep = Keep();
    // This source never runs out by itself; when a level is wanted, the limit on squares in
    // MakeLevelPuzzle ends the search.
    if (m_table && !keep)
        return [this, &random] { return std::optional<std::string>(m_table->Draw(random)); };
    if (m_table) {
        // Drawn until one is kept; a table none of whose squares is kept runs out as the
        // generator's tries do.
        return [this, &random, &hooks, keep]() -> std::optional<std::string> {
            for (int draw = 0; draw < kLevelSquareTries && hooks.StopRequested == 0; ++draw) {
                // Each draw counts as a try, whether or not its square is kept.
                ++hooks.TestCount;
                std::string square = m_table->Draw(random);
                if (keep(square))
                    return square;
            }
            return std::nullopt;
        };
    }
    // Clued squares are one in two to one in ten of the generator's, so they keep looking on
    // their own as a level does rather than ask after every 16th try.
    if (m_recipe.Everyday || m_recipe.Level != Difficulty::None || keep)
        return GeneratorSquares(m_recipe.N, m_recipe.Unique, m_words, random, hooks, keep);
    // The question is captured by reference, so this source must not outlive the call of Next that
    // made it.
    return [this, &random, &hooks, &keepLooking, keep] {
        return GenerateQuadlex(m_recipe.N, m_recipe.Unique, m_words, random, hooks, keepLooking, keep);
    };
}

std::optional<MadePuzzle> PuzzleMaker::Next(Random& random, SearchHooks& hooks, const KeepLookingFn& keepLooking)
{
    const SquareSource squares = Squares(random, hooks, keepLooking);
    MadePuzzle made;
    // A level goes before the OneSolution option, which needs no look here: a level's givens
    // already start from the one-solution hints.
    if (m_recipe.Level != Difficulty::None) {
        const std::optional<LevelPuzzle> puzzle = MakeLevelPuzzle(m_recipe.Level, squares, m_checked, hooks, m_recipe.Threads);
        if (!puzzle)
            return std::nullopt;
        made.Square = puzzle->Square;
        made.Start = puzzle->Start;
        made.Level = m_recipe.Level;
        return made;
    }
    const std::optional<std::string> square = squares();
    if (!square)
        return std::nullopt;
    made.Square = *square;
    if (m_recipe.OneSolution) {
        const std::optional<OneSolutionStart> hints = OneSolutionHints(*square, m_checked.Checked, hooks, m_recipe.Threads);
        if (!hints)
            return std::nullopt;
        made.Start = hints->Grid;
    } else {
        made.Start.assign(square->size(), '.');
        made.Start[0] = (*square)[0];
    }
    return made;
}

}  // namespace quadlex
