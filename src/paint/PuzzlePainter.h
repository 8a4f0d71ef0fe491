#pragma once
// PuzzlePainter: the one drawing of a puzzle's board, for the play grid on screen and for the
// printed or exported page. It draws cells as CellInk describes them (letter, ink, given, the
// current cell) with an ink set: the screen's theme colours and its sunken desktop border, or
// black on white with a plain frame for paper. The board is drawn in its own units (cells of a
// given size, kCellSize by default, with kLineWidth lines between them, inside a kBorder frame);
// the screen draws it with the cells its layout gives, a page scales it into a rectangle.
#include <QColor>
#include <QFont>
#include <QPolygon>
#include <QRect>
#include <vector>

#include "core/play/CellInk.h"

class QPainter;

namespace quadlex {

struct BoardInks {
    QColor paper;        // every cell but the focused one
    QColor focus;        // the current cell while the grid has the keyboard
    QColor line;         // the lines between cells (and the frame on paper)
    QColor plain, right, wrong;   // a letter by its Ink
    // A given is told from the player's letters by more than colour: its cell is tinted and its
    // letter bold, in its own ink. A wrong letter gets a wavy underline and a corner flag.
    QColor givenPaper, given;
    // The sunken border of a desktop string grid, outside in: top-left outer and inner,
    // bottom-right outer and inner. Left invalid for paper.
    QColor bevelShadow, bevelDark, bevelLight, bevelFace;
    QFont font;          // the letters, kLetterPx high in cells of kCellSize

    // The desktop look: the sunken border, and each cell framed in `line` inside its own
    // rectangle. Paper gets plain lines and a frame as wide on every side instead.
    bool Desktop() const { return bevelShadow.isValid(); }
    // Black on white: what a printer or an exported page gets.
    static BoardInks Print();
};

// A board to draw: its cells row by row, and whether the current cell shows.
struct BoardCells {
    int cols = 0;
    int rows = 0;
    std::vector<CellLook> cells;   // row-major, cols × rows
    bool focused = false;          // the grid has the keyboard focus

    const CellLook& At(int col, int row) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
};

class PuzzlePainter {
public:
    static constexpr int kCellSize = 48;   // default column width and row height
    static constexpr int kLineWidth = 1;   // grid lines between cells
    static constexpr int kBorder = 2;      // the frame round the cells
    static constexpr int kLetterPx = 40;   // the letters' pixel height in cells of kCellSize

    // The board's size with every cell whole, lines and frame included, in board units.
    static QSize Extent(int cols, int rows, int cellSize = kCellSize);
    static QRect CellRect(int col, int row, int cellSize = kCellSize);
    // The marks of a wrong letter in `cell`: the corner flag, and the wave under a letter that
    // spans `letterLeft` to `letterRight`, drawn with a pen WavePen(cell) wide.
    static QPolygon WrongFlag(const QRect& cell);
    static QPolygonF WrongWave(const QRect& cell, int letterLeft, int letterRight);
    static double WavePen(const QRect& cell);
    // The face of a given's letter: the board's face, bold.
    static QFont GivenFont(const QFont& font);

    PuzzlePainter(QPainter& painter, BoardInks inks, int cellSize = kCellSize);

    // Draws `board` at its own size from the painter's origin, cut to `visible` (the part of
    // the extent that the device shows: a control smaller than its cells shows only some).
    void DrawBoard(const BoardCells& board, const QRect& visible);
    // Draws `board` scaled to fill `target`, which should be as square as the board.
    void DrawBoard(const BoardCells& board, const QRectF& target);

private:
    void DrawBevel(const QRect& outer);
    void DrawPaperBoard(const BoardCells& board);
    void DrawCell(const CellLook& look, const QRect& rect, bool focused);
    void DrawWrongMarks(const QRect& rect, int letterLeft, int letterRight);

    int Pitch() const { return m_cell + kLineWidth; }

    QPainter& m_painter;
    BoardInks m_inks;
    int m_cell;
};

}  // namespace quadlex
