#pragma once
// PuzzleMaker: a new puzzle with the options beside the plain generator: a difficulty level
// (PuzzleLevels.h), everyday words (EverydaySquares.h) and squares whose every word has a clue
// (Clues.h), each on its own or together. Without them it is the plain generator with its one
// hint, or the hints that leave one solution, so one call site serves every kind of new puzzle.
#include <optional>
#include <string>
#include <vector>

#include "core/common/Random.h"
#include "core/dictionary/Clues.h"
#include "core/dictionary/WordLevels.h"
#include "core/puzzle/Difficulty.h"
#include "core/search/EverydayTable.h"
#include "core/search/Generator.h"
#include "core/search/PuzzleLevels.h"
#include "core/search/SearchHooks.h"

namespace quadlex {

// What a new puzzle is made to: its size, its rules, its level and where its words come from.
struct PuzzleRecipe {
    int N = 3;
    bool Unique = false;        // all 2N words different
    bool OneSolution = false;   // the hints that leave the square the only solution
    Difficulty Level = Difficulty::None;   // None: as the options above say
    bool Everyday = false;      // every word an everyday word
    int Threads = 1;            // for the counts of the one-solution hints
    bool Clued = false;         // every word has a clue from WordNet (no fallback)
};

// What everyday words need of the list: its levels, and for 5×5 the table of squares when the
// list has one (without it, 5×5 squares come from the generator, with words of level 35 or less
// only, and may not be found).
struct EverydaySource {
    WordLevels Levels;
    std::optional<EverydayTable> Table;
};

// The levels of the `n`-letter words of the list at `listPath` and its table of everyday squares
// when it has one: Missing when the list has no levels, Failed with `error` when the levels or
// the table can't be read.
ReadOutcome ReadEverydaySource(const std::string& listPath, int n, EverydaySource& out, std::string& error);

struct MadePuzzle {
    std::string Square;   // the solution, N×N letters
    std::string Start;    // the givens, '.' elsewhere
    Difficulty Level = Difficulty::None;
};

class PuzzleMaker {
public:
    // `words`: the generator's words (Dictionary::WholeWordsOfLength); `checked`: the completion
    // check's (CountWords with CountRule::Completion), needed for a level or one solution;
    // `everyday` for the everyday words; `wordnet` (which must outlive the maker) for clued
    // squares: without it a clued recipe finds none.
    PuzzleMaker(const PuzzleRecipe& recipe, std::vector<std::string> words, std::vector<std::string> checked,
                std::optional<EverydaySource> everyday = std::nullopt, const WordNet* wordnet = nullptr);

    // The next puzzle; nothing when the search was stopped or gave up. `keepLooking` is the
    // generator's question for the plain puzzle; a level, everyday words or clued squares keep
    // looking on their own, up to kLevelSquareTries squares or tries.
    std::optional<MadePuzzle> Next(Random& random, SearchHooks& hooks, const KeepLookingFn& keepLooking);

private:
    SquareSource Squares(Random& random, SearchHooks& hooks, const KeepLookingFn& keepLooking);
    // The squares a clued recipe keeps; no test without one.
    SquareTest Keep();

    PuzzleRecipe m_recipe;
    std::vector<std::string> m_words;   // the generator's, or with everyday words those of the rule
    LevelWords m_checked;
    std::optional<EverydayTable> m_table;   // everyday 5×5 squares
    std::optional<ClueCache> m_clues;       // for a clued recipe with WordNet
};

}  // namespace quadlex
