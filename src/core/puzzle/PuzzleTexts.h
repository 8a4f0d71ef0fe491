#pragma once
// How the play page and a printed sheet word a puzzle's rules: its size, its word list and its
// rule on repeated words, each a whole text of the program (translated where it is shown).
#include <cstdint>

#include "core/common/Message.h"
#include "core/puzzle/Difficulty.h"

namespace quadlex {

Message GridSizeText(int size);                  // "Grid size is 4 x 4"
Message DictionaryText(std::int32_t dictionary); // "Large dictionary used"
Message UniqueText(bool unique);                 // "All words must be unique"
Message LevelText(Difficulty level);             // "Difficulty: Hard"; empty for None

}  // namespace quadlex
