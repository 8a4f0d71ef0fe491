#pragma once
// The table of everyday 5×5 squares beside a word list (General.everyday beside General.Dic),
// made by `quadlex-cli everyday` from the list and its levels (EverydaySquares.h), and the draw
// of a square from it.
//
// The file: lines of text; "# ..." is a comment; every other line is one square, its N×N letters
// row by row, a blank and its weight in the draw (a whole number, 0: never drawn).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Random.h"
#include "core/store/FileIO.h"

namespace quadlex {

class EverydayTable {
public:
    // False with `error` naming the line for a text that is no table: squares of different
    // sizes, a line that is no square and weight, or no weight above 0.
    bool Parse(std::string_view text, std::string& error);
    // The table's text: `header` as comment lines, then each square with its weight.
    static std::string Text(const std::string& header, const std::vector<std::string>& squares,
                            const std::vector<int>& weights);

    int Size() const { return m_n; }   // N; 0 for an empty table
    std::size_t Count() const { return m_squares.size(); }
    const std::string& Square(std::size_t i) const { return m_squares[i]; }

    // A square drawn by the weights, as listed or transposed with even chances. The table must
    // not be empty.
    std::string Draw(Random& random) const;

private:
    int m_n = 0;
    std::vector<std::string> m_squares;
    std::vector<std::int64_t> m_upTo;   // m_upTo[i]: the weights of squares 0..i
};

// Where the table of the list at `listPath` is: the same folder and name, suffix ".everyday".
std::string EverydayTablePathFor(const std::string& listPath);

// Reads the table of the list at `listPath`: Missing when the list has none, Failed with `error`
// when it can't be read or is no table.
ReadOutcome ReadEverydayTable(const std::string& listPath, EverydayTable& out, std::string& error);

}  // namespace quadlex
