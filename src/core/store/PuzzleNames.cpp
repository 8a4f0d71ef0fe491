#include "core/store/PuzzleNames.h"

#include "core/common/Text.h"

namespace quadlex {

FreeNames::FreeNames(const std::vector<std::string>& held)
{
    for (const std::string& name : held)
        m_held.insert(LowerCase(name));
}

std::string FreeNames::Take(const std::string& base)
{
    const std::string separator = base.find(' ') == std::string::npos ? "" : " ";
    // 1 stands for the bare name. Names are only ever added, so a number found held stays held:
    // the search for the next name goes on where the last one ended.
    long long& k = m_next.try_emplace(LowerCase(base), 1).first->second;
    for (;; ++k) {
        std::string name = k == 1 ? base : base + separator + std::to_string(k);
        if (m_held.insert(LowerCase(name)).second) {
            ++k;
            return name;
        }
    }
}

std::string FreePuzzleName(const std::vector<std::string>& held, const std::string& base)
{
    return FreeNames(held).Take(base);
}

}  // namespace quadlex
