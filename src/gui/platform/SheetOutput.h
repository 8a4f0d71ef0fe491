#pragma once
// SheetOutput: the window's Print and Export of the current puzzle. Both put the puzzle's
// sheet (its starting position, pool, name and rules; play/PuzzleSheet) on paper through the
// page painter: Print on a printer chosen in Qt's print dialog, after asking whether the
// solution goes on a second page; Export into a PDF, SVG or PNG file chosen in a save dialog
// whose "with the solution" box does the same. A puzzle without a known solution gets no
// solution page, and the user is told so (a message before printing, the box's own text).
#include <QString>
#include <memory>

#include "core/play/PuzzleSheet.h"

class QPrinter;
class QWidget;

namespace quadlex {

class Prompter;

class SheetOutput {
public:
    SheetOutput(QWidget& window, Prompter& prompter);
    ~SheetOutput();

    // With `clues` (of the puzzle's solution) they go under the grid.
    void Print(const PuzzleRecord& puzzle, const SquareClues& clues = {});
    void Export(const PuzzleRecord& puzzle, const SquareClues& clues = {});

    // The printer as the print dialog last left it (kept between prints).
    QPrinter& Printer();

    // The file name Export proposes for `puzzle`: its name, without what a file name can't
    // hold, in the folder of the last export.
    QString ProposedFile(const PuzzleRecord& puzzle) const;

private:
    QWidget& m_window;
    Prompter& m_prompter;
    std::unique_ptr<QPrinter> m_printer;
    QString m_folder;   // where the last export went
};

}  // namespace quadlex
