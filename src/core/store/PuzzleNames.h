#pragma once
// The name a new puzzle gets in a puzzle file: the one rule of the window and quadlex-cli. A name
// the file does not hold yet is taken as it is; otherwise the first free one numbered from 2 after
// it ("GenCase2", "GenCase3", ...; a name of several words takes its number after a blank:
// "New puzzle 2"). Names compare as the INI layer compares sections, without regard to case.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quadlex {

// The names of one file, for giving out several free names in a row (a batch of generated
// puzzles): each name given out counts as held from then on. Giving out n names costs about n
// look-ups, not n times the file's length.
class FreeNames {
public:
    explicit FreeNames(const std::vector<std::string>& held);
    std::string Take(const std::string& base);

private:
    std::unordered_set<std::string> m_held;                 // folded as SameIniName compares
    std::unordered_map<std::string, long long> m_next;     // per folded base: the number to try next
};

// The free name for `base` among `held`.
std::string FreePuzzleName(const std::vector<std::string>& held, const std::string& base);

}  // namespace quadlex
