#pragma once
// PuzzlePage: a puzzle laid out on paper. The puzzle page holds the name, the rules, the empty
// grid with the starting position's letters, the pool below it and the clues, when the sheet
// has them, below the pool (the grid shrinks to make room); the solution page the
// solved grid. Both are laid out in page units (a page is kPageWidth wide, tenths of a
// millimetre on A4, as tall as the device's page is in proportion) and drawn with the
// PuzzlePainter's paper inks, black on white.
#include <QRectF>
#include <QSizeF>

#include "core/play/PuzzleSheet.h"
#include "paint/PuzzlePainter.h"

class QPainter;

namespace quadlex {

class PuzzlePage {
public:
    static constexpr double kPageWidth = 2100;

    // A page of `size` device pixels in page units: kPageWidth wide, in the same proportion.
    static QSizeF PageUnits(QSizeF deviceSize);
    // Where the grid of `sheet` sits on a page of `page` units, and its cells in it.
    static QRectF GridRect(QSizeF page, const PuzzleSheet& sheet);
    static QRectF CellRect(QSizeF page, const PuzzleSheet& sheet, int col, int row);

    // Draw one page into `device` (a rectangle of device pixels on the painter).
    static void DrawPuzzle(QPainter& painter, const QRectF& device, const PuzzleSheet& sheet);
    static void DrawSolution(QPainter& painter, const QRectF& device, const PuzzleSheet& sheet);

private:
    struct Layout;
    static Layout LayOut(QSizeF page, const PuzzleSheet& sheet);
};

}  // namespace quadlex
