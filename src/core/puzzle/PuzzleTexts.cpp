#include "core/puzzle/PuzzleTexts.h"

#include "core/puzzle/PuzzleRecord.h"

namespace quadlex {

Message GridSizeText(int size)
{
    return Message("Grid size is %1 x %1").Arg(size);
}

Message DictionaryText(std::int32_t dictionary)
{
    switch (dictionary) {
    case 0: return "Medium dictionary used";
    case 1: return "Large dictionary used";
    default: return Message("%1 dictionary used").Arg(DictionaryName(dictionary));
    }
}

Message UniqueText(bool unique)
{
    return unique ? "All words must be unique" : "Duplicate words are allowed";
}

Message LevelText(Difficulty level)
{
    switch (level) {
    case Difficulty::Easy: return "Difficulty: Easy";
    case Difficulty::Medium: return "Difficulty: Medium";
    case Difficulty::Hard: return "Difficulty: Hard";
    case Difficulty::Expert: return "Difficulty: Expert";
    case Difficulty::None: break;
    }
    return "";
}

}  // namespace quadlex
