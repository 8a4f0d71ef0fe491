/*
 * Turns difficulty levels into their names and back through one table, so a name written by
 * DifficultyName is read back as the same level by ParseDifficulty.
 */
#include "core/puzzle/Difficulty.h"

#include <array>
#include <utility>

#include "core/common/Text.h"

namespace quadlex {

namespace {

// None has no row, so its name is empty and unknown text falls through to it.
constexpr std::array<std::pair<Difficulty, std::string_view>, 4> kNames{{
    {Difficulty::Easy, "Easy"},
    {Difficulty::Medium, "Medium"},
    {Difficulty::Hard, "Hard"},
    {Difficulty::Expert, "Expert"},
}};

bool SameLetters(std::string_view a, std::string_view b)
{
    // Equal lengths keep b[i] in range and stop a prefix such as "Eas" from matching.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperCase(a[i]) != UpperCase(b[i]))
            return false;
    return true;
}

}  // namespace

std::string_view DifficultyName(Difficulty level)
{
    for (const auto& [l, name] : kNames)
        if (l == level)
            return name;
    return {};
}

Difficulty ParseDifficulty(std::string_view text)
{
    for (const auto& [l, name] : kNames)
        if (SameLetters(text, name))
            return l;
    return Difficulty::None;
}

}  // namespace quadlex
