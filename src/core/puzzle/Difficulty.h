#pragma once
// How hard a generated puzzle is meant to be. A puzzle without a level (the plain generator's,
// one typed in, one from a file without the key) has None.
#include <cstdint>
#include <string_view>

namespace quadlex {

enum class Difficulty : std::uint8_t { None, Easy, Medium, Hard, Expert };

// "Easy", "Medium", "Hard", "Expert": the value of a saved puzzle's Level key and the name the
// page shows. Empty for None.
std::string_view DifficultyName(Difficulty level);
// The level named `text` in either case; None for any other text.
Difficulty ParseDifficulty(std::string_view text);

}  // namespace quadlex
