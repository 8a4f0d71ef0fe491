#include "core/dictionary/WordLevels.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/common/Text.h"

namespace quadlex {

namespace {

// Far above the Large list's levels (about 1 MiB).
constexpr std::size_t kMaxLevelsFileSize = std::size_t{64} << 20;

bool IsWord(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiLetter);
}

// The word a line writes after `previous` (the word before it in its level, empty for the
// first): whole, or the letters it shares with `previous` by their number, then the rest. Empty
// when the line is no word.
std::string WordOfLine(std::string_view line, const std::string& previous)
{
    std::size_t shared = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), shared);
    const std::string_view rest = ec == std::errc() ? line.substr(static_cast<std::size_t>(end - line.data())) : line;
    if (!IsWord(rest) || shared > previous.size())
        return {};
    return previous.substr(0, shared) + std::string(rest);
}

// "[35]": the level, or 0 when the line is no level line.
int LevelLine(std::string_view line)
{
    if (line.size() < 3 || line.front() != '[' || line.back() != ']')
        return 0;
    int level = 0;
    return ParseWhole(line.substr(1, line.size() - 2), level) && level >= 1 && level <= 100 ? level : 0;
}

}  // namespace

bool WordLevels::Parse(std::string_view text, int length, std::string& error)
{
    m_words.clear();
    int level = 0;
    std::string previous;   // the word before in this level, which the next may share letters with
    const bool read = ForEachDataLine(text, [&](std::string_view line, std::size_t number) {
        if (const int l = LevelLine(line); l > 0) {
            level = l;
            previous.clear();
            return true;
        }
        std::string word = WordOfLine(line, previous);
        if (word.empty() || level == 0) {
            error = "line " + std::to_string(number) + ": " +
                    (level == 0 && !word.empty() ? "a word before the first level" : "neither a level nor a word") +
                    " ('" + Shorten(line) + "')";
            return false;
        }
        if (length == 0 || static_cast<int>(word.size()) == length)
            m_words.emplace_back(UpperCase(word), static_cast<std::uint8_t>(level));
        previous = std::move(word);
        return true;
    });
    if (!read) {
        m_words.clear();
        return false;
    }
    // Each level's words come sorted; the levels follow each other, so one sort puts them together.
    std::sort(m_words.begin(), m_words.end());
    m_words.erase(std::unique(m_words.begin(), m_words.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  m_words.end());
    return true;
}

int WordLevels::LevelOf(std::string_view word) const
{
    const std::string key = UpperCase(std::string(word));
    const auto it = std::lower_bound(m_words.begin(), m_words.end(), key,
                                     [](const auto& entry, const std::string& k) { return entry.first < k; });
    return it != m_words.end() && it->first == key ? it->second : 0;
}

std::string LevelsPathFor(const std::string& listPath)
{
    return std::filesystem::path(listPath).replace_extension(".levels").string();
}

ReadOutcome ReadWordLevels(const std::string& listPath, int length, WordLevels& out, std::string& error)
{
    WordLevels levels;
    const ReadOutcome read = ReadDataFile(
        LevelsPathFor(listPath), kMaxLevelsFileSize,
        [&](const std::string& text, std::string& why) { return levels.Parse(text, length, why); }, error);
    if (read == ReadOutcome::Read)
        out = std::move(levels);
    return read;
}

}  // namespace quadlex
