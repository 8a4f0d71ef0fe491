#pragma once
// The searches' messages that the window and quadlex-cli both show, word for word.
#include <cstddef>
#include <cstdint>
#include <string>

namespace quadlex {

// The hints and the pool don't make one letter for each of the `cells` cells.
inline std::string PoolSizeMessage(std::size_t cells)
{
    return "There must be " + std::to_string(cells) + " letters in grid + letters area";
}

// The generator's question after `tries` start words without a square.
inline std::string KeepLookingQuestion(std::int64_t tries)
{
    return "No solution after trying " + std::to_string(tries) + " start words.  Keep looking?";
}

}  // namespace quadlex
