/*
 * Words the rules of a puzzle as Message texts, one function for each rule, with sizes and names
 * filled in through Arg.
 */
#include "core/puzzle/PuzzleTexts.h"

#include "core/puzzle/PuzzleRecord.h"

namespace quadlex {

Message GridSizeText(int size)
{
    // The one Arg call fills both marks, as both are %1.
    return Message::Tr("Grid size is %1 x %1").Arg(size);
}

Message DictionaryText(std::int32_t dictionary)
{
    switch (dictionary) {
    case 0: return Message::Tr("Medium dictionary used");
    case 1: return Message::Tr("Large dictionary used");
    // Only 0 and 1 have whole sentences; other numbers go through DictionaryName.
    default: return Message::Tr("%1 dictionary used").Arg(DictionaryName(dictionary));
    }
}

Message UniqueText(bool unique)
{
    return unique ? Message::Tr("All words must be unique") : Message::Tr("Duplicate words are allowed");
}

Message LevelText(Difficulty level)
{
    switch (level) {
    case Difficulty::Easy: return Message::Tr("Difficulty: Easy");
    case Difficulty::Medium: return Message::Tr("Difficulty: Medium");
    case Difficulty::Hard: return Message::Tr("Difficulty: Hard");
    case Difficulty::Expert: return Message::Tr("Difficulty: Expert");
    case Difficulty::None: break;
    }
    // Reached for None.
    return "";
}

}  // namespace quadlex
