// A puzzle on paper: the grid widget's look through the shared painter (the same pixels as the
// drawing it replaced, light and dark), the exported files read back with parsers (the PDF's
// pages by pdfinfo, the SVG's cells by an XML reader, the PNG's size and pixels), and the
// window's Print and Export driven through their real dialogs.
#include <QCheckBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "DialogDriver.h"
#include "GuiHarness.h"
#include "Palettes.h"
#include "TempDir.h"
#include "gui/platform/SheetOutput.h"
#include "gui/platform/Theme.h"
#include "paint/PuzzlePage.h"
#include "paint/SheetFiles.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// One cell of the reference grid: its paper, frame, letter and a wrong letter's marks.
void ReferenceCell(QPainter& p, const GridWidget& g, const CellLook& look, const QRect& rect, bool focused)
{
    const Theme& theme = Theme::Current();
    const QColor paper = theme.GridPaper(g.palette());
    const bool given = look.Given();
    // The focus colour comes before the givens' paper, so a given that is current loses its paper
    // while the grid has focus and is told by its font and ink. Without focus the current cell is
    // painted like the others.
    p.fillRect(rect, focused && look.current ? theme.gridFocus : given ? theme.gridGivenPaper : paper);
    p.setPen(theme.gridLine);
    // A rectangle drawn with a one-pixel pen covers one pixel more than its width and height, so
    // it is shrunk by one to keep the frame inside the cell.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    // A letter of 0 is an empty cell: it has paper and frame, but no letter, corner mark or wave.
    if (look.letter == 0)
        return;
    const QColor ink = look.ink == Ink::Right   ? theme.inkRight
                       : look.ink == Ink::Wrong ? theme.inkWrong
                                                : theme.inkPlain;
    const QString shown(QLatin1Char(look.letter));
    // A given's letter is bold in its own ink; the rest as before.
    const QFont font = given ? PuzzlePainter::GivenFont(g.font()) : g.font();
    // The metrics must come from the font that draws the letter. A bold letter can be wider than a
    // plain one, and plain metrics would put it off centre.
    const QFontMetrics fm(font);
    p.setFont(font);
    p.setPen(given ? theme.inkGiven : ink);
    // Integer division puts an odd spare pixel on the right: 37 spare pixels leave 18 on the left
    // and 19 on the right.
    const int left = rect.left() + (GridWidget::kCellSize - fm.horizontalAdvance(shown)) / 2;
    // The y given to drawText is the baseline, so the ascent is added to bring the top of the font
    // 2 pixels below the cell's top.
    p.drawText(left, rect.top() + 2 + fm.ascent(), shown);
    if (look.ink == Ink::Wrong) {
        // The mark is a triangle with its right angle in the top right corner. For a cell of 48
        // pixels at (0, 0), right() is 47, so x is 45 and the corners are (37, 2), (45, 2) and
        // (45, 10).
        const int x = rect.right() - 2, y = rect.top() + 2;
        p.setPen(Qt::NoPen);
        p.setBrush(theme.inkWrong);
        p.drawPolygon(QPolygon({{x - 8, y}, {x, y}, {x, y + 8}}));
        // Added since: the wave under the letter.
        p.save();
        // Smoothing is set between save and restore, so it ends with the wave. If it stayed on,
        // the lines of the cells drawn next could blur and no longer match pixel for pixel.
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(theme.inkWrong, PuzzlePainter::WavePen(rect), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(PuzzlePainter::WrongWave(rect, left, left + fm.horizontalAdvance(shown)));
        p.restore();
        // The restore brought back the brush of the corner triangle. Left set, it would make
        // drawRect fill the next cell with that colour over its paper.
        p.setBrush(Qt::NoBrush);
    }
}

// The grid as the widget drew it before it shared its painter with paper, written out step by
// step (with the givens' look and the wrong letters' wave added since): the reference the
// widget's pixels must still match.
QImage ReferenceGrid(const GridWidget& g, const Game& game, bool focused)
{
    // The same format as the grab is converted to in the test, so that the comparison is of pixels
    // alone.
    QImage img(g.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(g.palette().color(QPalette::Window));
    QPainter p(&img);
    const Theme& theme = Theme::Current();
    const QColor paper = theme.GridPaper(g.palette());
    const int pitch = GridWidget::kCellSize + GridWidget::kLineWidth, border = GridWidget::kBorder;
    const Board& b = game.Grid;
    const QSize extent(b.ColCount() * pitch + 2 * border, b.RowCount() * pitch + 2 * border);
    // A widget smaller than its board gets the bevel around the part that shows, and a larger one
    // gets it around the board, not around the widget.
    const QRect outer(0, 0, std::min(g.width(), extent.width()), std::min(g.height(), extent.height()));
    p.fillRect(outer, paper);
    // The order of the bevel lines decides the corners: the light lines come after the shadow and
    // take the top right and bottom left pixels, and the face lines take the same corners of the
    // inner ring from the dark ones.
    p.setPen(theme.bevelShadow);
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(theme.bevelDark);
    p.drawLine(outer.left() + 1, outer.top() + 1, outer.right() - 1, outer.top() + 1);
    p.drawLine(outer.left() + 1, outer.top() + 1, outer.left() + 1, outer.bottom() - 1);
    p.setPen(theme.bevelLight);
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
    p.setPen(theme.bevelFace);
    p.drawLine(outer.left() + 1, outer.bottom() - 1, outer.right() - 1, outer.bottom() - 1);
    p.drawLine(outer.right() - 1, outer.top() + 1, outer.right() - 1, outer.bottom() - 1);
    // When the widget is smaller than the board, the cells and lines are cut off at the border and
    // don't run over the bevel.
    p.setClipRect(outer.adjusted(border, border, -border, -border));
    const int right = border + b.ColCount() * pitch - 1, bottom = border + b.RowCount() * pitch - 1;
    p.setPen(theme.gridLine);
    // A line follows each column, the last one too, but none stands before the first, which starts
    // right at the border. The rows below do the same.
    for (int c = 0; c < b.ColCount(); ++c)
        p.drawLine(border + c * pitch + GridWidget::kCellSize, border, border + c * pitch + GridWidget::kCellSize, bottom);
    for (int r = 0; r < b.RowCount(); ++r)
        p.drawLine(border, border + r * pitch + GridWidget::kCellSize, right, border + r * pitch + GridWidget::kCellSize);
    for (int r = 0; r < b.RowCount(); ++r)
        for (int c = 0; c < b.ColCount(); ++c)
            ReferenceCell(p, g, CellInk(game, c, r),
                          QRect(border + c * pitch, border + r * pitch, GridWidget::kCellSize, GridWidget::kCellSize),
                          focused);
    return img;
}

// The board cells of an SVG: the 48 x 48 rectangles the painter fills, grouped by the
// transform of their group (one per page), and the letters written under each.
struct SvgBoards {
    // A set, so a square filled twice at the same place counts once, and the number of keys is the
    // number of pages that have cells.
    std::map<QString, std::set<std::pair<double, double>>> cells;
    std::map<QString, QString> letters;
};

// Walks the file once with a stack of the open groups' transforms. A cell or letter belongs to its
// innermost group, and transforms of nested groups are not combined. A file that can't be opened
// gives no boards, which the callers' counts then turn into a failure.
SvgBoards ReadSvgBoards(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    SvgBoards out;
    QXmlStreamReader xml(&f);
    // The stack starts with one entry, so last() has something to return for elements outside all
    // groups. A group without a transform is pushed as well, which keeps the pops in step.
    QStringList transforms{""};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g"))
            transforms << xml.attributes().value("transform").toString();
        else if (xml.isEndElement() && xml.name() == QLatin1String("g"))
            transforms.removeLast();
        else if (xml.isStartElement() && xml.name() == QLatin1String("rect")) {
            const auto a = xml.attributes();
            // The sizes are compared as text, so rectangles of another size, or a size written as
            // 48.0, are passed over.
            if (a.value("width") == QLatin1String("48") && a.value("height") == QLatin1String("48"))
                out.cells[transforms.last()].insert({a.value("x").toDouble(), a.value("y").toDouble()});
        } else if (xml.isStartElement() && xml.name() == QLatin1String("text") && out.cells.count(transforms.last()))
            out.letters[transforms.last()] += xml.readElementText();
    }
    // An error in the XML also ends the loop. The boards read up to there are still returned, so
    // the warning tells why a count is short.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return out;
}

// The page count of a PDF, as poppler's pdfinfo reads it; -1 when it can't.
int PdfPages(const QString& path)
{
    QProcess info;
    info.start("pdfinfo", {path});
    // A missing file ends here as well, since pdfinfo then exits with an error. The cancelled
    // print relies on that to show that no file was made.
    if (!info.waitForFinished(20000) || info.exitCode() != 0)
        return -1;
    // The page count is one line among several in the output, so ^ and $ have to match at line
    // ends and not just at the ends of the text.
    const QRegularExpressionMatch m =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption).match(info.readAllStandardOutput());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Dark pixels (any channel below 100) inside the middle of `rect`.
int InkIn(const QImage& img, const QRectF& rect)
{
    // Cuts 15 % off each side, which keeps the cell's frame out of the count: a cell from 0 to 100
    // is searched from 15 to 85. Without this an empty cell would not count 0.
    const QRect inner = rect.adjusted(rect.width() * 0.15, rect.height() * 0.15, -rect.width() * 0.15,
                                      -rect.height() * 0.15).toRect();
    int n = 0;
    // The right() and bottom() of a QRect are its last pixels, hence <=. qGray weighs the three
    // channels into one value, and that value is held against 100.
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            n += qGray(img.pixel(x, y)) < 100;
    return n;
}

// The hint and the pool together fill the board: for n = 4 that is Q and 15 times E for 16 cells.
// As Q occurs once and E is never a hint, the letters found on a page tell whether it is the
// puzzle or the solution.
PuzzleSheet SheetOfSize(int n)
{
    // Letters only matter for their count: a hint in the first cell, the rest in the pool.
    PuzzleRecord c;
    c.Name = "Size " + std::to_string(n);
    c.Size = n;
    c.InitialGrid = c.GridLetters = "Q" + std::string(static_cast<std::size_t>(n * n - 1), '.');
    c.FillLetters = std::string(static_cast<std::size_t>(n * n - 1), 'E');
    c.Solution = "Q" + std::string(static_cast<std::size_t>(n * n - 1), 'E');
    return SheetOf(c);
}

}  // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name without it. The
// tests share m_out, and rows that use the same file name write over each other's file, so a test
// must read its file before the next row runs.
class SheetTest : public QObject {
    Q_OBJECT

    TempDir m_home;   // Qt's file dialog keeps its history in the user's settings
    TempDir m_out;

private slots:
    void initTestCase()
    {
        // Set before the first file dialog is made, so its history goes to the temporary folder
        // and not to the settings of whoever runs the tests.
        qputenv("HOME", m_home.Root().c_str());
        qputenv("XDG_CONFIG_HOME", m_home.Path("config").c_str());
    }

    void theGridLooksAsItDidBeforeItSharedItsPainter_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("play");   // what happens before the grab
        // Two palettes, two focus states and four plays make 16 rows, with names such as "dark
        // focused typed".
        for (const bool dark : {false, true})
            for (const bool focused : {true, false})
                for (const char* play : {"start", "typed", "nosolution", "5x5"})
                    QTest::newRow(QString("%1 %2 %3").arg(dark ? "dark" : "light", focused ? "focused" : "unfocused", play).toLatin1())
                        << dark << focused << QString(play);
    }

    void theGridLooksAsItDidBeforeItSharedItsPainter()
    {
        QFETCH(bool, dark);
        QFETCH(bool, focused);
        QFETCH(QString, play);
        // Declared before the window, so it is made first and destroyed last.
        AppPalette pal(dark ? DarkPalette() : QApplication::palette());
        GuiWindow w;
        w.ShowPlay();
        if (play == "typed") {
            w.SetCell(0, 0);
            w.Type("TA");   // T right, A wrong
        } else if (play == "nosolution") {
            w.Edit([](Game& g) { g.Puzzle().Solution.clear(); });
            w.SetCell(0, 0);
            w.Type("AT");
        } else if (play == "5x5") {
            w.Edit([](Game& g) {
                // The puzzle is swapped under the open window, so it has to be shown and the grid
                // refitted before anything is typed. With a solution of 25 times A, the typed A
                // agrees with it while C and W don't.
                g.State.CurrentCase = Unsolvable5x5();
                g.Puzzle().Solution = std::string(25, 'A');
            });
            w.Model().ShowCase();
            w.Form->FitGridToCells();
            w.Grid()->setFocus();
            w.SetCell(0, 0);
            w.Type("ACW");
            // Moves the current cell away from the typed letters, so the focus colour is also
            // checked on a cell further in.
            w.Model().GridSelectCell(3, 3, true);
        }
        if (!focused)
            w.Find<QWidget>("ResetBtn")->setFocus();
        // Lets the pending focus change and repaints happen before the grab. The check of the
        // focus after it makes a wrong state fail by name and not as an unexplained difference in
        // pixels.
        QApplication::processEvents();
        GridWidget* g = w.Grid();
        QCOMPARE(g->hasFocus(), focused);
        const QImage shown = g->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage reference = ReferenceGrid(*g, w.Model().Snapshot(), focused);
        QCOMPARE(shown.size(), reference.size());
        // Compares the part that the board covers and the widget shows; what lies beyond the board
        // is left out.
        const QRect cells(QPoint(0, 0), g->CellsExtent().boundedTo(g->size()));
        QCOMPARE(shown.copy(cells), reference.copy(cells));
    }

    void anSvgHasACellForEverySquareOfEachPage_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("solution");
        // The first arg() replaces both %1 and leaves %2 for the second, which gives "3x3" and
        // "3x3 with solution".
        for (int n = 3; n <= 5; ++n)
            for (const bool solution : {false, true})
                QTest::newRow(QString("%1x%1%2").arg(n).arg(solution ? " with solution" : "").toLatin1())
                    << n << solution;
    }

    void anSvgHasACellForEverySquareOfEachPage()
    {
        QFETCH(int, n);
        QFETCH(bool, solution);
        const QString path = QString::fromStdString(m_out.Path("sheet.svg"));
        QString error;
        QVERIFY2(WriteSheet(path, SheetOfSize(n), solution, error), qPrintable(error));
        const SvgBoards boards = ReadSvgBoards(path);
        // Pages are told apart by their group's transform, so one key is one page.
        QCOMPARE(static_cast<int>(boards.cells.size()), solution ? 2 : 1);
        for (const auto& [transform, cells] : boards.cells) {
            QCOMPARE(static_cast<int>(cells.size()), n * n);
            // The pairs are distinct, so n columns and n rows with n * n pairs leave no gap. For n
            // = 3, nine cells in one row would also give 9 pairs, but 9 values of x and 1 of y.
            std::set<double> xs, ys;
            for (const auto& [x, y] : cells) {
                xs.insert(x);
                ys.insert(y);
            }
            QCOMPARE(static_cast<int>(xs.size()), n);   // a square of cells, not a row of them
            QCOMPARE(static_cast<int>(ys.size()), n);
        }
        // The puzzle page shows the hint alone; the solution page every letter.
        QStringList letters;
        for (const auto& [transform, text] : boards.letters)
            letters << text;
        // The map is ordered by the text of the transforms, which need not be the order of the
        // pages, so both lists are sorted before they are compared.
        letters.sort();
        QStringList expected{"Q"};
        if (solution)
            expected.prepend("Q" + QString(n * n - 1, 'E'));
        expected.sort();
        QCOMPARE(letters, expected);
    }

    void aPngIsAPagePerPartWithTheHintInItsCell()
    {
        for (const bool solution : {false, true}) {
            const QString path = QString::fromStdString(m_out.Path("sheet.png"));
            const PuzzleSheet sheet = SheetOfSize(4);
            QString error;
            QVERIFY2(WriteSheet(path, sheet, solution, error), qPrintable(error));
            QImage img;
            QVERIFY(img.load(path, "PNG"));
            const QSize page = PngPageSize();
            // 210 mm / 25.4 * 150 is 1240.2 and 297 mm gives 1753.9, both rounded.
            QCOMPARE(page, QSize(1240, 1754));   // A4 at 150 dots per inch
            // The solution page is put below the puzzle page in the same image, which is then 2 *
            // 1754 = 3508 pixels high.
            QCOMPARE(img.size(), QSize(page.width(), page.height() * (solution ? 2 : 1)));
            const double scale = page.width() / PuzzlePage::kPageWidth;
            const QSizeF units = PuzzlePage::PageUnits(page);
            // Turns a cell from page units into pixels of the whole image: scaled first, then
            // moved down by the pages above it, so page 1 starts at y = 1754.
            auto cell = [&](int col, int row, int pageIndex) {
                const QRectF r = PuzzlePage::CellRect(units, sheet, col, row);
                return QRectF(r.left() * scale, r.top() * scale + pageIndex * page.height(), r.width() * scale,
                              r.height() * scale);
            };
            QVERIFY(InkIn(img, cell(0, 0, 0)) > 100);   // the hint Q
            QCOMPARE(InkIn(img, cell(1, 0, 0)), 0);     // an empty cell
            QCOMPARE(InkIn(img, cell(3, 3, 0)), 0);
            if (solution)
                QVERIFY(InkIn(img, cell(3, 3, 1)) > 100);   // an E of the solution
        }
    }

    void aFileThatCantBeWrittenIsReportedAndLeavesNothing()
    {
        QString error;
        const QString missing = QString::fromStdString(m_out.Path("no/such/folder/sheet.pdf"));
        QVERIFY(!WriteSheet(missing, SheetOfSize(3), false, error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(missing));
        // Here the folder exists, so it is the suffix that is refused. The same error string is
        // passed again and must now hold the new message.
        QVERIFY(!WriteSheet(QString::fromStdString(m_out.Path("sheet.jpg")), SheetOfSize(3), false, error));
        QCOMPARE(error, QString("The file name must end in .pdf, .svg or .png"));
        // The suffix counts in either case, the last one decides, and a name without a dot has no
        // format.
        QCOMPARE(SheetFormatOf("A.PDF"), std::optional(SheetFormat::Pdf));
        QCOMPARE(SheetFormatOf("a.svg.png"), std::optional(SheetFormat::Png));
        QCOMPARE(SheetFormatOf("pdf"), std::nullopt);
    }

    void printAsksForTheSolutionPageAndPrintsAPagePerPart_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<int>("answer");   // to "Print the solution on a second page?"
        QTest::addColumn<int>("pages");    // 0: nothing printed
        QTest::newRow("yes") << true << int(Answer::Yes) << 2;
        QTest::newRow("no") << true << int(Answer::No) << 1;
        QTest::newRow("cancel") << true << int(Answer::Cancel) << 0;
        // -1 means that no question is expected, so no answer is queued for it.
        QTest::newRow("no solution known") << false << -1 << 1;
    }

    void printAsksForTheSolutionPageAndPrintsAPagePerPart()
    {
        QFETCH(bool, known);
        QFETCH(int, answer);
        QFETCH(int, pages);
        GuiWindow w;
        w.ShowPlay();
        if (!known)
            w.Edit([](Game& g) { g.Puzzle().Solution.clear(); });
        const QString pdf = QString::fromStdString(m_out.Path("printed.pdf"));
        // The rows share this file name. A file left by the row before would make the cancelled
        // print look as if it had printed.
        QFile::remove(pdf);
        // This is the window's own printer, set to write a PDF file, so the test needs no real
        // printer and can count the pages.
        QPrinter& printer = w.Form->Sheets().Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (answer >= 0)
            w.Prompter.Answers.push_back(static_cast<Answer>(answer));
        bool dialogShown = false;
        // Set up before the command is triggered, as the dialog has to be answered while trigger()
        // is still running.
        OnDialog<QPrintDialog>([&](QPrintDialog& d) {
            dialogShown = true;
            d.accept();
        });
        w.Form->Commands().print->trigger();
        // The question comes before the print dialog, so after Cancel the dialog must not have
        // opened at all.
        QCOMPARE(dialogShown, pages > 0);
        QCOMPARE(PdfPages(pdf), pages > 0 ? pages : -1);
        if (known)
            QCOMPARE(w.Prompter.Questions, std::vector<std::string>{"Print the solution on a second page?"});
        else
            QCOMPARE(w.Prompter.Informs,
                     std::vector<std::string>{"No solution is known for this puzzle: only the puzzle page is printed."});
        QVERIFY(w.Prompter.Unexpected.empty());
    }

    void exportWritesTheChosenFileWithTheStartingPositionOnly()
    {
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(0, 0);
        w.Type("TU");   // played letters: never on paper
        const QString svg = QString::fromStdString(m_out.Path("exported.svg"));
        QString proposed;
        bool boxEnabled = false, chosen = false;
        OnDialog<QFileDialog>([&](QFileDialog& d) {
            // Read before ChooseFile puts another name in its place.
            proposed = d.selectedFiles().value(0);
            auto* box = d.findChild<QCheckBox*>("WithSolutionBox");
            boxEnabled = box && box->isEnabled();
            if (box)
                box->setChecked(true);
            chosen = ChooseFile(d, svg);
        });
        w.Form->Commands().exportSheet->trigger();
        // Shows that the dialog opened and took the file. Without it, a handler that never ran
        // would show up later as a puzzling lack of letters.
        QVERIFY(chosen);
        QCOMPARE(QFileInfo(proposed).fileName(), QString("Default.pdf"));
        QVERIFY(boxEnabled);
        const SvgBoards boards = ReadSvgBoards(svg);
        QStringList letters;
        for (const auto& [transform, text] : boards.letters)
            letters << text;
        letters.sort();
        // The puzzle page has its one hint and the solution page reads row by row. Had the played
        // T and U been exported, the first page would read TUB.
        QCOMPARE(letters, QStringList({"B", "TUBERAANY"}));
        QVERIFY(w.Prompter.Log.empty());
    }

    void exportWithoutASolutionCantAddTheSolutionPage()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Edit([](Game& g) { g.Puzzle().Solution.clear(); });
        const QString pdf = QString::fromStdString(m_out.Path("nosolution.pdf"));
        QString boxText;
        // Starts as true, so the check for a disabled box can't pass merely because the handler
        // never ran.
        bool boxEnabled = true, chosen = false;
        OnDialog<QFileDialog>([&](QFileDialog& d) {
            auto* box = d.findChild<QCheckBox*>("WithSolutionBox");
            boxText = box ? box->text() : QString();
            boxEnabled = box && box->isEnabled();
            box->setChecked(true);   // refused by a disabled box, and ignored by the export anyway
            chosen = ChooseFile(d, pdf);
        });
        w.Form->Commands().exportSheet->trigger();
        QVERIFY(chosen);
        QCOMPARE(boxText, QString("&Add a page with the solution (no solution is known)"));
        QVERIFY(!boxEnabled);
        // One page, although the box was set in code: without a solution the tick adds nothing.
        QCOMPARE(PdfPages(pdf), 1);
    }

    void anExportThatFailsSaysWhy()
    {
        GuiWindow w;
        w.ShowPlay();
        const QString bad = QString::fromStdString(m_out.Path("sheet.gif"));
        bool chosen = false;
        OnDialog<QFileDialog>([&](QFileDialog& d) {
            chosen = ChooseFile(d, bad);
        });
        w.Form->Commands().exportSheet->trigger();
        QVERIFY(chosen);
        // The message names the file first and then, after a carriage return, gives the error text
        // that WriteSheet sets for such a suffix.
        QCOMPARE(w.Prompter.Informs,
                 std::vector<std::string>{"Could not write " + bad.toStdString() +
                                          "\rThe file name must end in .pdf, .svg or .png"});
        QVERIFY(!QFile::exists(bad));
    }

    void printAndExportAreRefusedInModifyMode()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Prompter.OptionsAnswers.push_back([] { return true; });
        w.Form->ChooseSource(3);
        // Brings the window up to date with the new mode before its commands are looked at. The
        // mode itself is checked first, so a failed switch isn't mistaken for commands that are
        // wrongly enabled.
        w.Form->RefreshWindow();
        QCOMPARE(w.Model().State().PuzzleMode, pmModify);
        QVERIFY(!w.Form->Commands().print->isEnabled());
        QVERIFY(!w.Form->Commands().exportSheet->isEnabled());
    }
};

// Makes the QApplication that widgets need and runs the slots. The moc file is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SheetTest)
#include "sheet_test.moc"
