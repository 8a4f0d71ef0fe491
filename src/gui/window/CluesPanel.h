#pragma once
// CluesPanel: the crossword clues of the current puzzle beside the grid, "Across" 1 to N for the
// rows and "Down" 1 to N for the columns, the current cell's row and column clues highlighted.
// Clues come from WordNet (core/dictionary/Clues) for the puzzle's known solution, looked up
// again only when the solution changes; for a puzzle without one, or without WordNet, the panel
// says why instead. Each clue's accessible name carries its number and direction.
#include <QCoreApplication>
#include <QWidget>
#include <array>
#include <string>

#include "core/common/Sizes.h"
#include "core/dictionary/Clues.h"

class QLabel;
class QScrollArea;

namespace quadlex {

struct Game;

class CluesPanel : public QWidget {
    Q_OBJECT
public:
    explicit CluesPanel(QWidget* parent = nullptr);
    // The panel's width and the gap before it, in the design's pixels: the room it takes from
    // the page's bottom row.
    static constexpr int kWidth = 280;
    static constexpr int kGap = 16;

    // Shown while the game's clues are on: the clues of its puzzle (while it is being played,
    // not set up) and where its cursor is.
    void Mirror(const Game& game);
    // The clues of `solution` for a printed sheet: those shown while the panel is on, none
    // when it is off or shows another square's.
    SquareClues CluesFor(const std::string& solution) const;
    // Widens `window` by the panel's room where the screen has it, so that the grid keeps its
    // size (`on`), or gives the room back.
    static void MakeRoom(QWidget& window, bool on);

private:
    // Looks up the clues of `solution` (N×N letters) unless they are shown already.
    void ShowSolution(int n, const std::string& solution);
    void ShowNote(const QString& note);
    void Highlight(int row, int col);

    QScrollArea* m_scroll = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_acrossHeading = nullptr;
    QLabel* m_downHeading = nullptr;
    std::array<QLabel*, kMaxGridSize> m_across{};
    std::array<QLabel*, kMaxGridSize> m_down{};
    std::string m_solution;   // whose clues are shown; empty: none
    int m_n = 0;
    SquareClues m_clues;
    int m_row = -1, m_col = -1;   // the cell whose clues are highlighted
};

}  // namespace quadlex
