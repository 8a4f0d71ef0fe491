#pragma once
// quadlex-cli's difficulty levels: generate --level (the puzzle maker behind it) and rate.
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

// The maker of generate's puzzles when --level asks for more than the Parts' generator gives;
// nothing when it doesn't.
std::unique_ptr<PuzzleMaker> LevelMaker(Dictionary& dic, const NewPuzzleSpec& spec);

// "easy", "medium", ...: a level as the command line names it; "none" for None.
std::string LevelWord(Difficulty level);

}  // namespace quadlex::cli
