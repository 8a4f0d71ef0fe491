/*
 * Builds JSON text by appending to strings: JsonLine gathers its members in one body that starts
 * empty, and Line() or Object() puts the braces around it. Each value method first goes through
 * Key, which writes the separating comma and the escaped key, then appends its value, so members
 * stand in the order of the calls. Texts and keys pass through JsonString; Raw and JsonArray add
 * what they get unescaped, so it must be valid JSON already.
 */
#include "cli/Json.h"

#include <cstdio>

namespace quadlex::cli {

namespace {

// The length of the UTF-8 sequence at `text[i]`, or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    const std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // Has to come before the loop and the range checks, which read up to `length - 1` bytes past
    // `i`; a sequence cut off by the end of the text counts as none.
    if (length == 0 || i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF are no UTF-8 either.
    if ((length == 2 && b < 0xC2) || (length == 3 && b == 0xE0 && byte(i + 1) < 0xA0) ||
        (length == 3 && b == 0xED && byte(i + 1) >= 0xA0) || (length == 4 && b == 0xF0 && byte(i + 1) < 0x90) ||
        (length == 4 && (b > 0xF4 || (b == 0xF4 && byte(i + 1) >= 0x90))))
        return 0;
    return length;
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char ch = text[i];
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (static_cast<unsigned char>(ch) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
            out += escaped;
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out + '"';
}

JsonLine& JsonLine::Key(std::string_view key)
{
    if (!m_body.empty())
        m_body += ',';
    m_body += JsonString(key);
    m_body += ':';
    return *this;
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view text)
{
    Key(key).m_body += JsonString(text);
    return *this;
}

JsonLine& JsonLine::TextOrNull(std::string_view key, const std::optional<std::string>& text)
{
    // A missing text is the bare word null; an empty one is a pair of quotes.
    Key(key).m_body += text ? JsonString(*text) : "null";
    return *this;
}

JsonLine& JsonLine::Number(std::string_view key, std::int64_t value)
{
    Key(key).m_body += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Flag(std::string_view key, bool value)
{
    Key(key).m_body += value ? "true" : "false";
    return *this;
}

std::string MsText(std::chrono::steady_clock::duration spent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", std::chrono::duration<double, std::milli>(spent).count());
    return buf;
}

JsonLine& JsonLine::Ms(std::chrono::steady_clock::duration spent)
{
    Key("ms").m_body += MsText(spent);
    return *this;
}

JsonLine& JsonLine::Raw(std::string_view key, std::string_view json)
{
    Key(key).m_body += json;
    return *this;
}

std::string JsonArray(const std::vector<std::string>& values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i == 0 ? "" : ",") + values[i];
    return out + "]";
}

}  // namespace quadlex::cli
