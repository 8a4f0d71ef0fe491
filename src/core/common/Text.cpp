/*
 * Cuts, folds, filters and splits text by fixed byte rules that do not depend on the locale.
 */
#include "core/common/Text.h"

#include <algorithm>

namespace quadlex {

std::string Shorten(std::string_view text, std::size_t limit)
{
    // Count characters, not bytes: continuation bytes (10xxxxxx) belong to the one before.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Reached only when a further character starts, so a text of exactly `limit` characters
        // stays whole; with limit 3, "abcd" gives "abc...".
        if (chars == limit)
            return std::string(text.substr(0, i)) + "...";
        ++chars;
    }
    return std::string(text);
}

}  // namespace quadlex

namespace quadlex {

std::string UpperCase(std::string text)
{
    for (char& c : text)
        c = UpperCase(c);
    return text;
}

std::string BoxLetters(std::string_view text, std::size_t most)
{
    std::string letters;
    for (const char c : text)
        if (letters.size() < most && IsAsciiLetter(c))
            letters += UpperCase(c);
    return letters;
}

std::string Trimmed(std::string_view text)
{
    // Only spaces count as blanks here; tabs stay.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = LowerCase(c);
    return text;
}

bool ForEachDataLine(std::string_view text, const std::function<bool(std::string_view line, std::size_t number)>& take)
{
    std::size_t number = 0;
    while (!text.empty()) {
        // A last line without a line feed gives npos, which the minimum turns into the rest of the
        // text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Skips the line feed too, but never more than is left, since remove_prefix must not pass
        // the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Counted before the filter below, so skipped lines still advance the number: data after
        // one comment line is number 2.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#' && !take(line, number))
            return false;
    }
    return true;
}

}  // namespace quadlex
