#pragma once
// PuzzleMaker: a new puzzle with the options beside the Parts' generator: a difficulty level
// (PuzzleLevels.h). Without them it is the Parts' generator with its one hint, or the hints
// that leave one solution, so one call site serves every kind of new puzzle.
#include <optional>
#include <string>
#include <vector>

#include "core/common/Random.h"
#include "core/puzzle/Difficulty.h"
#include "core/search/Generator.h"
#include "core/search/PuzzleLevels.h"
#include "core/search/SearchHooks.h"

namespace quadlex {

struct NewPuzzleSpec {
    int N = 3;
    bool Unique = false;        // all 2N words different
    bool OneSolution = false;   // the hints that leave the square the only solution
    Difficulty Level = Difficulty::None;   // None: as the options above say
};

struct MadePuzzle {
    std::string Square;   // the solution, N×N letters
    std::string Start;    // the givens, '.' elsewhere
    Difficulty Level = Difficulty::None;
};

class PuzzleMaker {
public:
    // `words`: the generator's words (Dictionary::WholeWordsOfLength); `checked`: the completion
    // check's (CountWords with CountRule::Completion), needed for a level or one solution.
    PuzzleMaker(const NewPuzzleSpec& spec, std::vector<std::string> words, std::vector<std::string> checked);

    // The next puzzle; nothing when the search was stopped or gave up. `keepLooking` is the
    // generator's question for a puzzle without a level; a level's search keeps looking on its
    // own up to kLevelSquareTries squares.
    std::optional<MadePuzzle> Next(Random& random, SearchHooks& hooks, const KeepLookingFn& keepLooking);

private:
    NewPuzzleSpec m_spec;
    std::vector<std::string> m_words;
    LevelWords m_checked;
};

}  // namespace quadlex
