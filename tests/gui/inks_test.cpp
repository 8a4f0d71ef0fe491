// The grid's letters told apart without colour: the grid as drawn (screen, light and dark, and
// paper), turned to greyscale and seen through a simulation of deuteranopia, keeps a given apart
// from the player's letters and a right letter apart from a wrong one. With judging as typed
// off, Play → Check marks the wrong letters, on screen and for screen readers, until the next move.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "GuiHarness.h"
#include "Palettes.h"
#include "gui/platform/Theme.h"
#include "gui/window/WindowCommands.h"
#include "paint/PuzzlePainter.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
int Encoded(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return static_cast<int>(std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
}

// What a viewer without colour sees: the pixel's relative luminance, as an sRGB grey.
int Grey(const QColor& c)
{
    return Encoded(0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF()));
}

// Deuteranopia (Machado, Oliveira and Fernandes 2009, severity 1), on linear RGB.
QColor Deuteranope(const QColor& c)
{
    const double r = Linear(c.redF()), g = Linear(c.greenF()), b = Linear(c.blueF());
    return QColor(Encoded(0.367322 * r + 0.860646 * g - 0.227968 * b), Encoded(0.280085 * r + 0.672501 * g + 0.047413 * b),
                  Encoded(-0.011820 * r + 0.042940 * g + 0.968881 * b));
}

// The cell's pixels as greys, each seen through `see` first.
std::vector<int> CellGreys(const QImage& image, const QRect& cell, QColor (*see)(const QColor&))
{
    std::vector<int> greys;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            greys.push_back(Grey(see(image.pixelColor(x, y))));
    return greys;
}

QColor AsIs(const QColor& c) { return c; }

// What an image tool's greyscale makes of it (ImageMagick's -colorspace Gray): Rec. 709 weights
// on the encoded values, which puts a dark green and a red of equal luminance far apart no more.
QColor ToolGrey(const QColor& c)
{
    const int g = static_cast<int>(std::lround(0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue()));
    return QColor(g, g, g);
}

// The grey most of a cell has (its paper), and the grey of its letter's solid strokes: the most
// common grey among those well away from the paper's.
struct CellTones {
    int paper = 0, ink = 0, inkPixels = 0;
};
CellTones Tones(const std::vector<int>& greys)
{
    std::map<int, int> count;
    for (int g : greys)
        ++count[g];
    CellTones t;
    t.paper = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int best = 0;
    for (const auto& [g, n] : count)
        if (std::abs(g - t.paper) > 40) {
            t.inkPixels += n;
            if (n > best)
                best = n, t.ink = g;
        }
    return t;
}

// Pixels off the paper's grey in the strip under the letters, where a wrong letter's wave runs.
int MarksUnderTheLetter(const QImage& image, const QRect& cell, QColor (*see)(const QColor&))
{
    const int paper = Tones(CellGreys(image, cell, see)).paper;
    int n = 0;
    for (int y = cell.top() + cell.height() * 40 / 48; y < cell.bottom(); ++y)
        for (int x = cell.left() + 4; x < cell.right() - 4; ++x)
            n += std::abs(Grey(see(image.pixelColor(x, y))) - paper) > 30;
    return n;
}

}  // namespace

class InksTest : public QObject {
    Q_OBJECT

private slots:
    void lettersAreToldApartWithoutColour_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    // The default puzzle: its given B at (2,0); the player's A right at (2,1) and wrong at
    // (1,0); a player's B (wrong) at (0,1), drawn in the neutral ink when judging is off.
    void lettersAreToldApartWithoutColour()
    {
        QFETCH(bool, dark);
        AppPalette pal(dark ? DarkPalette() : QApplication::palette());
        GuiWindow w;
        w.ShowPlay();
        w.SetCell(1, 0);
        w.Type("a");
        w.SetCell(2, 1);
        w.Type("a");
        w.Edit([](Game& game) {   // a second B, which the pool hasn't got
            game.Puzzle().GridLetters[3] = 'B';
            game.Grid.SetCell(0, 1, 'B');
        });
        GridWidget* g = w.Grid();
        g->clearFocus();
        QApplication::processEvents();
        const QImage judged = g->grab().toImage();
        g->SetInkRules({false, false});
        const QImage neutral = g->grab().toImage();

        for (auto see : {AsIs, ToolGrey, Deuteranope}) {
            const char* how = see == AsIs ? "greyscale" : see == ToolGrey ? "tool greyscale" : "deuteranopia";
            const CellTones right = Tones(CellGreys(judged, g->CellRect(2, 1), see));
            const CellTones wrong = Tones(CellGreys(judged, g->CellRect(1, 0), see));
            qInfo("%s %s: right letter grey %d, wrong %d; wave pixels under right %d, wrong %d", dark ? "dark" : "light",
                  how, right.ink, wrong.ink, MarksUnderTheLetter(judged, g->CellRect(2, 1), see),
                  MarksUnderTheLetter(judged, g->CellRect(1, 0), see));
            QVERIFY2(std::abs(right.ink - wrong.ink) >= 25, how);
            QVERIFY2(MarksUnderTheLetter(judged, g->CellRect(1, 0), see) > 40, how);
            QCOMPARE(MarksUnderTheLetter(judged, g->CellRect(2, 1), see), 0);

            // The given B against the player's B in the same neutral ink: another paper grey
            // and heavier strokes.
            const CellTones given = Tones(CellGreys(neutral, g->CellRect(2, 0), see));
            const CellTones player = Tones(CellGreys(neutral, g->CellRect(0, 1), see));
            qInfo("%s %s: given paper grey %d, %d letter pixels; player's %d, %d", dark ? "dark" : "light", how,
                  given.paper, given.inkPixels, player.paper, player.inkPixels);
            QVERIFY2(std::abs(given.paper - player.paper) >= 25, how);
            QVERIFY2(player.inkPixels > 100 && given.inkPixels > player.inkPixels * 6 / 5, how);
        }
    }

    // The default puzzle, T right at (0,0) and A wrong at (1,0): F7 and the Play menu's item
    // mark the A (its wave, its accessible name) until the next move; the score pays a point.
    void checkMarksTheWrongLettersUntilTheNextMove()
    {
        GuiWindow w;
        ShowActive(w);
        QAction* check = w.Form->Commands().check;
        w.SetCell(0, 0);
        w.Type("ta");
        QVERIFY(!check->isEnabled());   // judged as typed: the inks already tell
        w.Key(Qt::Key_F7);
        QCOMPARE(w.Model().State().Score, 2);

        w.Edit([](Game& g) { g.Options.JudgeAsTypedBox = false; });
        w.Form->RefreshWindow();
        QVERIFY(check->isEnabled());
        GridWidget* g = w.Grid();
        const auto name = [&](int col, int row) {
            return QAccessible::queryAccessibleInterface(g)->tableInterface()->cellAt(row, col)->text(QAccessible::Name);
        };
        const auto wave = [&](int col, int row) { return MarksUnderTheLetter(g->grab().toImage(), g->CellRect(col, row), AsIs); };
        QCOMPARE(name(1, 0), QString("A"));
        QCOMPARE(wave(1, 0), 0);

        w.Key(Qt::Key_F7);
        QCOMPARE(w.Model().State().Score, 1);
        QCOMPARE(w.Find<QLabel>("ScoreLbl")->text(), QString("Score: 1"));
        QCOMPARE(name(1, 0), QString("A, wrong"));
        QCOMPARE(name(0, 0), QString("T"));   // a right letter gives nothing away
        QVERIFY(wave(1, 0) > 40);
        QCOMPARE(wave(0, 0), 0);
        QVERIFY(!check->isEnabled());   // nothing new to tell until the next move

        // The next move (Delete on the T) ends the marks.
        w.SetCell(0, 0);
        w.Key(Qt::Key_Delete);
        QCOMPARE(name(1, 0), QString("A"));
        QCOMPARE(wave(1, 0), 0);
        QVERIFY(check->isEnabled());

        // The menu's item: Alt+P opens the Play menu, K chooses Check.
        w.Key(Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(menu->objectName(), QString("PlayMenu"));
        QTest::keyClick(menu, Qt::Key_K);
        QCOMPARE(name(1, 0), QString("A, wrong"));
        QCOMPARE(w.Model().State().Score, 0);
        // Undo ends them too, and leaves the check's point paid.
        w.Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.Case().GridLetters, std::string("TAB......"));
        QCOMPARE(name(1, 0), QString("A"));
        QCOMPARE(w.Model().State().Score, 0);
        QVERIFY(w.Prompter.Log.empty());
    }

    // On paper every letter is black: a given is told by its grey cell and bold letter alone.
    void aPrintedGivenStandsOutInGreyscale()
    {
        BoardCells board{2, 1, {}, false};
        CellLook given, player;
        given.letter = player.letter = 'B';
        given.hint = true;
        board.cells = {given, player};
        const QSize extent = PuzzlePainter::Extent(2, 1);
        QImage image(extent, QImage::Format_RGB32);
        {
            QPainter p(&image);
            PuzzlePainter(p, BoardInks::Print()).DrawBoard(board, QRect(QPoint(0, 0), extent));
        }
        const CellTones a = Tones(CellGreys(image, PuzzlePainter::CellRect(0, 0), AsIs));
        const CellTones b = Tones(CellGreys(image, PuzzlePainter::CellRect(1, 0), AsIs));
        QCOMPARE(b.paper, 255);
        QVERIFY2(a.paper <= 230, qPrintable(QString::number(a.paper)));
        QVERIFY2(a.inkPixels > b.inkPixels * 6 / 5, qPrintable(QString("%1 vs %2").arg(a.inkPixels).arg(b.inkPixels)));
    }
};

QTEST_MAIN(InksTest)
#include "inks_test.moc"
