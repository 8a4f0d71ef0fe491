/*
 * Reads, writes and draws from the table of squares kept beside a word list. Parse turns each data
 * line into a square and a running total of the weights; Draw looks up a random number in those
 * totals, so a heavier square covers more numbers. Reading a file parses into a separate table
 * that replaces the caller's only on success.
 */
#include "core/search/EverydayTable.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/common/Sizes.h"
#include "core/common/Text.h"
#include "core/puzzle/PuzzleRecord.h"

namespace quadlex {

namespace {

constexpr std::size_t kMaxTableSize = std::size_t{64} << 20;

}  // namespace

bool EverydayTable::Parse(std::string_view text, std::string& error)
{
    *this = EverydayTable{};
    std::size_t lineNumber = 0;
    // Clears the table, so a text refused halfway doesn't leave the squares before the bad line
    // behind.
    const auto refuse = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        *this = EverydayTable{};
        return false;
    };
    const bool read = ForEachDataLine(text, [&](std::string_view line, std::size_t number) {
        lineNumber = number;
        const std::size_t blank = line.find(' ');
        const std::string_view square = line.substr(0, blank);
        int n = 1;
        // Finds the smallest n whose square reaches the length. 25 letters give 5; 24 also give 5
        // and then fail the n * n test below.
        while (n * n < static_cast<int>(square.size()))
            ++n;
        int weight = -1;
        if (blank != std::string_view::npos) {
            const char* last = line.data() + line.size();
            const auto [stop, ec] = std::from_chars(line.data() + blank + 1, last, weight);
            // The number must run to the end of the line, so "12x" is refused, as is a second
            // blank before it.
            if (ec != std::errc() || stop != last)
                weight = -1;
        }
        if (n * n != static_cast<int>(square.size()) || n > kMaxGridSize || weight < 0 ||
            !AllPuzzleLetters(square))
            return refuse("not a square and its weight ('" + Shorten(line) + "')");
        if (m_n != 0 && n != m_n)
            return refuse("a square of another size ('" + Shorten(line) + "')");
        m_n = n;
        m_squares.emplace_back(square);
        m_upTo.push_back((m_upTo.empty() ? 0 : m_upTo.back()) + weight);
        return true;
    });
    if (!read)
        return false;
    // Draw needs a total above 0 to draw below. A text without squares passes and gives an empty
    // table.
    if (!m_squares.empty() && m_upTo.back() == 0)
        return refuse("no square has a weight above 0");
    return true;
}

std::string EverydayTable::Text(const std::string& header, const std::vector<std::string>& squares,
                                const std::vector<int>& weights)
{
    std::string text;
    std::size_t from = 0;
    while (from < header.size()) {
        // The last header line may lack a newline; min then turns npos into the header's end.
        const std::size_t end = std::min(header.find('\n', from), header.size());
        text += "# " + header.substr(from, end - from) + "\n";
        from = end + 1;
    }
    for (std::size_t i = 0; i < squares.size(); ++i)
        text += squares[i] + " " + std::to_string(i < weights.size() ? weights[i] : 0) + "\n";
    return text;
}

std::string EverydayTable::Draw(Random& random) const
{
    // The weights of a table fit an int: a table is made with far fewer picks than that.
    const int total = static_cast<int>(m_upTo.back());
    const int at = random.below(total);
    // The first total above the number drawn marks the square. Weights 3, 0, 2 give totals 3, 3,
    // 5: 0 to 2 take square 0, 3 and 4 take square 2, and square 1 is never drawn.
    const auto i = static_cast<std::size_t>(std::upper_bound(m_upTo.begin(), m_upTo.end(), at) - m_upTo.begin());
    return random.below(2) == 0 ? m_squares[i] : Transposed(m_squares[i], m_n);
}

std::string EverydayTablePathFor(const std::string& listPath)
{
    return std::filesystem::path(listPath).replace_extension(".everyday").string();
}

ReadOutcome ReadEverydayTable(const std::string& listPath, EverydayTable& out, std::string& error)
{
    EverydayTable table;
    const ReadOutcome read = ReadDataFile(
        EverydayTablePathFor(listPath), kMaxTableSize,
        [&table](const std::string& text, std::string& why) { return table.Parse(text, why); }, error);
    if (read == ReadOutcome::Read)
        out = std::move(table);
    return read;
}

}  // namespace quadlex
