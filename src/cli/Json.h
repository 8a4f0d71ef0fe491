#pragma once
// --json: each result as one JSON object on a line of its own, for scripts. Texts are escaped
// as JSON wants them; bytes that are not UTF-8 become U+FFFD, so every line parses.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadlex::cli {

// The milliseconds `spent` as --time prints them, three decimals ("1.503").
std::string MsText(std::chrono::steady_clock::duration spent);

// `text` as a JSON string, quotes included.
std::string JsonString(std::string_view text);

class JsonLine {
public:
    JsonLine& Text(std::string_view key, std::string_view text);
    JsonLine& TextOrNull(std::string_view key, const std::optional<std::string>& text);
    JsonLine& Number(std::string_view key, std::int64_t value);
    JsonLine& Flag(std::string_view key, bool value);
    JsonLine& Ms(std::chrono::steady_clock::duration spent);   // "ms", as --time prints it
    JsonLine& Raw(std::string_view key, std::string_view json);   // a value already in JSON
    // "{...}" and a line break.
    std::string Line() const { return "{" + m_body + "}\n"; }
    std::string Object() const { return "{" + m_body + "}"; }

private:
    JsonLine& Key(std::string_view key);
    std::string m_body;
};

// A JSON array of the given JSON values.
std::string JsonArray(const std::vector<std::string>& values);

}  // namespace quadlex::cli
