#pragma once
// The searches' messages that the window and quadlex-cli both show, word for word.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/common/Message.h"

namespace quadlex {

// The hints and the pool don't make one letter for each of the `cells` cells.
inline Message PoolSizeMessage(std::size_t cells)
{
    return Message::Tr("There must be %1 letters in grid + letters area").Arg(cells);
}

// The generator's question after `tries` start words without a square.
inline Message KeepLookingQuestion(std::int64_t tries)
{
    return Message::Tr("No solution after trying %1 start words.  Keep looking?").Arg(tries);
}

// The solve was stopped by the user after `tests` tests: the puzzle may still have an answer.
inline Message SearchStoppedMessage(std::int64_t tests)
{
    return Message::Tr("Search stopped after %1 tests; no solution found so far.").Arg(tests);
}

}  // namespace quadlex
