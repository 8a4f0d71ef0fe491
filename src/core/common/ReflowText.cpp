/*
 * Joins lines by three replacements whose order matters, with "\r\r" standing in for a paragraph
 * break meanwhile.
 */
#include "core/common/ReflowText.h"

namespace quadlex {

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size())
        out.append(text, pos, hit - pos).append(to);
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

}  // namespace

std::string ReflowText(const std::string& text)
{
    std::string t = text;
    // Done first, or the next step would turn the break into blanks: "a\r\nb\r\n\r\nc" ends as "a
    // b\r\n\r\nc".
    ReplaceAll(t, "\r\n\r\n", "\r\r");
    ReplaceAll(t, "\r\n", " ");
    ReplaceAll(t, "\r\r", "\r\n\r\n");
    return t;
}

}  // namespace quadlex
