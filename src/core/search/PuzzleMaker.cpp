#include "core/search/PuzzleMaker.h"

#include "core/search/OneSolution.h"

namespace quadlex {

PuzzleMaker::PuzzleMaker(const NewPuzzleSpec& spec, std::vector<std::string> words, std::vector<std::string> checked)
    : m_spec(spec), m_words(std::move(words)), m_checked(std::move(checked), spec.N)
{
}

std::optional<MadePuzzle> PuzzleMaker::Next(Random& random, SearchHooks& hooks, const KeepLookingFn& keepLooking)
{
    MadePuzzle made;
    if (m_spec.Level != Difficulty::None) {
        const std::optional<LevelPuzzle> puzzle = MakeLevelPuzzle(
            m_spec.Level, GeneratorSquares(m_spec.N, m_spec.Unique, m_words, random, hooks), m_checked, hooks);
        if (!puzzle)
            return std::nullopt;
        made.Square = puzzle->Square;
        made.Start = puzzle->Start;
        made.Level = m_spec.Level;
        return made;
    }
    const std::optional<std::string> square =
        GenerateQuadlex(m_spec.N, m_spec.Unique, m_words, random, hooks, keepLooking);
    if (!square)
        return std::nullopt;
    made.Square = *square;
    if (m_spec.OneSolution) {
        const std::optional<OneSolutionStart> hints = OneSolutionHints(*square, m_checked.Checked, hooks);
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
