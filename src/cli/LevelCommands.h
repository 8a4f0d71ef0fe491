#pragma once
// quadlex-cli's difficulty levels and everyday words: generate --level and --everyday (the
// puzzle maker behind them), rate and everyday.
#include <memory>
#include <string>

#include "cli/Options.h"
#include "core/puzzle/Difficulty.h"
#include "core/search/PuzzleMaker.h"

namespace quadlex {
class Dictionary;
}

namespace quadlex::cli {

// generate's --level: None when not given. False (said why) for a name that is no level.
bool ReadLevelOption(const Options& o, Difficulty& level);

// The maker of generate's puzzles when --level, --everyday or --clued asks for more than the
// plain generator gives (`out` stays empty when they don't), from the words of `dic` read from
// `dictPath`; `wordnet` (for --clued) must outlive it. False (said why) when everyday words are
// asked of a list without levels.
bool LevelMaker(Dictionary& dic, const std::string& dictPath, const PuzzleRecipe& recipe,
                std::unique_ptr<PuzzleMaker>& out, const WordNet* wordnet = nullptr);

// "easy", "medium", ...: a level as the command line names it; "none" for None.
std::string LevelWord(Difficulty level);

}  // namespace quadlex::cli
