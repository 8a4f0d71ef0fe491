#pragma once
// The words of the square the grid shows, for the list of their meanings: its rows, then its
// columns, as the grid shows them. And when that list is offered: once for each new square of
// valid words, never while a search runs or while a puzzle is being typed in (which makes a
// square without solving one).
#include <string>
#include <vector>

#include "core/dictionary/Dictionary.h"
#include "core/play/Game.h"

namespace quadlex {

struct SquareWords {
    std::vector<std::string> rows;
    std::vector<std::string> columns;

    friend bool operator==(const SquareWords&, const SquareWords&) = default;
};
SquareWords WordsOfSquare(const Game& g);

// Remembers the square last offered, so that a move that leaves the square as it was (the
// repeated key release of a full grid) offers nothing new.
class WordsOffer {
public:
    // True when the grid has just become a square of valid words that was not offered last.
    bool Due(const Game& g, Dictionary& dic);

private:
    std::string m_offered;   // the letters of that square, row by row; empty: none
};

}  // namespace quadlex
