#include "core/dictionary/WordLevels.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/common/Text.h"

namespace quadlex {

namespace {

// Far above the Large list's levels (about 1 MiB).
constexpr std::size_t kMaxLevelsFileSize = std::size_t{64} << 20;

bool IsWordLine(std::string_view line)
{
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || IsPuzzleLetter(c);
    });
}

// "[35]": the level, or 0 when the line is no level line.
int LevelLine(std::string_view line)
{
    if (line.size() < 3 || line.front() != '[' || line.back() != ']')
        return 0;
    int level = 0;
    const char* first = line.data() + 1;
    const char* last = line.data() + line.size() - 1;
    const auto [end, ec] = std::from_chars(first, last, level);
    return ec == std::errc() && end == last && level >= 1 && level <= 100 ? level : 0;
}

}  // namespace

bool WordLevels::Parse(std::string_view text, int length, std::string& error)
{
    m_words.clear();
    int level = 0;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (const int l = LevelLine(line); l > 0) {
            level = l;
        } else if (!IsWordLine(line) || level == 0) {
            error = "line " + std::to_string(lineNumber) + ": " +
                    (level == 0 && IsWordLine(line) ? "a word before the first level" : "neither a level nor a word") +
                    " ('" + Shorten(line) + "')";
            m_words.clear();
            return false;
        } else if (length == 0 || static_cast<int>(line.size()) == length) {
            m_words.emplace_back(UpperCase(std::string(line)), static_cast<std::uint8_t>(level));
        }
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
    const std::string path = LevelsPathFor(listPath);
    std::string text;
    const ReadOutcome read = ReadRegularFile(path, kMaxLevelsFileSize, text, error);
    if (read == ReadOutcome::Missing)
        return read;
    WordLevels levels;
    if (read == ReadOutcome::Failed || !levels.Parse(text, length, error)) {
        error = QuotedPath(path) + ": " + error;
        return ReadOutcome::Failed;
    }
    out = std::move(levels);
    return ReadOutcome::Read;
}

}  // namespace quadlex
