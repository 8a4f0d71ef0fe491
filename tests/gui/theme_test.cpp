// The theme's colours by palette: the contrast of every text on the dark set and of the light
// letters, the window taking the dark colours when the system palette turns dark (and back),
// and the wrong letter's flag.
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include "GuiHarness.h"
#include "Palettes.h"
#include "gui/platform/Theme.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// Adds one for each pixel whose colour equals `colour` exactly, so the blended edge pixels of a
// glyph do not count. The loops run to and include right() and bottom(), as QRect puts both inside
// the rectangle.
int CountPixels(const QImage& image, const QRect& rect, const QColor& colour)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// The top-right corner of a cell, above any glyph: where a wrong letter's flag sits.
QRect Corner(const QRect& cell) { return {cell.right() - 8, cell.top() + 1, 7, 6}; }

// Reads what the widget's palette resolves to, not what is painted, so a test can check it without
// grabbing the window.
QColor Role(QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

}  // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatioFollowsTheRelativeLuminanceFormula()
    {
        // The ratio is (lighter + 0.05) / (darker + 0.05): white on black gives 1.05 / 0.05 = 21,
        // and #777 has a luminance near 0.184, so 1.05 / 0.234 gives about 4.48.
        const struct {
            QColor a, b;
            double ratio;
        } cases[] = {
            {Qt::black, Qt::white, 21.0},
            {Qt::white, Qt::black, 21.0},              // either order
            {QColor(119, 119, 119), Qt::white, 4.48},  // #777, the classic just-below-AA grey
            {QColor(255, 0, 0), Qt::white, 4.00},
            {QColor(0, 120, 215), Qt::white, 4.50},
            {QColor(1, 1, 1), QColor(2, 2, 2), 1.006},  // the linear part near black
            {QColor(90, 90, 90), QColor(90, 90, 90), 1.0},
        };
        // The expected ratios are rounded, hence the tolerance of 0.01.
        for (const auto& c : cases)
            QVERIFY2(std::abs(ContrastRatio(c.a, c.b) - c.ratio) < 0.01,
                     qPrintable(QString("%1 on %2: %3").arg(c.a.name(), c.b.name()).arg(ContrastRatio(c.a, c.b))));
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at zero:
        // black has to come out as exactly 0.0.
        QCOMPARE(RelativeLuminance(Qt::white), 1.0);
        QCOMPARE(RelativeLuminance(Qt::black), 0.0);
    }

    void everyTextOfTheDarkThemeReachesFourAndAHalfToOne()
    {
        const Theme t = Theme::Dark();
        // Labels and the banner sit on the system's window: a usual dark one and a lighter one.
        const QColor window(53, 53, 53), lighterWindow(80, 80, 80);
        // Each text is paired with the background it is judged on. The lighter window is the
        // harder case: grey 80 has a luminance near 0.080, so its text needs about 0.130 * 4.5 -
        // 0.05 = 0.54, against about 0.34 on grey 53. A change to gridFocus touches four rows.
        const struct {
            const char* role;
            QColor text, paper;
        } cases[] = {
            {"introduction and memos", t.introText, t.introPaper},
            {"labels", t.labelText, window},
            {"labels, lighter window", t.labelText, lighterWindow},
            {"banner", t.link, window},
            {"banner, lighter window", t.link, lighterWindow},
            {"STOP panel", t.panelText, t.panel},
            {"tab highlight", t.tabHighlightText, t.tabHighlight},
            {"plain letter", t.inkPlain, t.gridPaper},
            {"right letter", t.inkRight, t.gridPaper},
            {"wrong letter", t.inkWrong, t.gridPaper},
            {"plain letter, current cell", t.inkPlain, t.gridFocus},
            {"right letter, current cell", t.inkRight, t.gridFocus},
            {"wrong letter, current cell", t.inkWrong, t.gridFocus},
            {"given letter", t.inkGiven, t.gridGivenPaper},
            {"given letter, current cell", t.inkGiven, t.gridFocus},
        };
        for (const auto& c : cases) {
            const double ratio = ContrastRatio(c.text, c.paper);
            // Logged before the check, so the figure is there for a passing row too. QVERIFY2
            // leaves the function at the first failure, and later rows are then not measured.
            qInfo("%-28s %5.2f:1", c.role, ratio);
            QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: %2").arg(c.role).arg(ratio)));
        }
    }

    // The light look's letters: 4.5:1 on their paper; on the current cell's blue at least the
    // 3:1 that text as large as the grid's letters needs.
    void theLightLettersStayReadable()
    {
        const Theme t = Theme::Light();
        // The light grid paper is asked for with a palette, so a fixed light grey keeps the result
        // independent of the desktop running the test.
        const QColor paper = t.GridPaper(QPalette(QColor(240, 240, 240)));
        const struct {
            const char* role;
            QColor text, paper;
            double least;
        } cases[] = {
            {"plain letter", t.inkPlain, paper, 4.5},
            {"right letter", t.inkRight, paper, 4.5},
            {"wrong letter", t.inkWrong, paper, 4.5},
            {"given letter", t.inkGiven, t.gridGivenPaper, 4.5},
            {"right letter, current cell", t.inkRight, t.gridFocus, 3.0},
            {"wrong letter, current cell", t.inkWrong, t.gridFocus, 3.0},
            {"given letter, current cell", t.inkGiven, t.gridFocus, 4.5},
        };
        // Each row brings its own limit, unlike the dark set with 4.5 throughout.
        for (const auto& c : cases) {
            const double ratio = ContrastRatio(c.text, c.paper);
            qInfo("%-28s %5.2f:1", c.role, ratio);
            QVERIFY2(ratio >= c.least, qPrintable(QString("%1: %2").arg(c.role).arg(ratio)));
        }
    }

    void aPaletteIsDarkBelowMidGrey()
    {
        // Pins the boundary from both sides: 127 is still dark, 128 no longer is.
        QVERIFY(Theme::ForPalette(DarkPalette(QColor(127, 127, 127))).dark);
        QVERIFY(!Theme::ForPalette(DarkPalette(QColor(128, 128, 128))).dark);
        QVERIFY(!Theme::ForPalette(QPalette(QColor(240, 240, 240))).dark);
    }

    void theWindowTakesTheDarkColoursAndGivesThemBack()
    {
        GuiWindow w;
        w.ShowPlay();
        auto* memo = w.Find<QTextEdit>("Memo2");
        auto* label = w.Find<QLabel>("CurrentLbl");
        auto* banner = w.Find<QLabel>("StaticText1");
        auto* stop = w.Find<QLabel>("StopPanel");
        const Theme light = Theme::Light(), dark = Theme::Dark();
        // The starting point has to be the light look, so this test needs a light application
        // palette when it begins.
        QCOMPARE(Role(memo, QPalette::Base), light.introPaper);
        QCOMPARE(Role(label, QPalette::WindowText), light.labelText);
        {
            // The dark palette lasts until the end of this block. The window is not rebuilt, so
            // the same widgets must change colour while they live.
            AppPalette night(DarkPalette());
            QVERIFY(Theme::Current().dark);
            QCOMPARE(Role(memo, QPalette::Base), dark.introPaper);
            QCOMPARE(Role(memo, QPalette::Text), dark.introText);
            QCOMPARE(Role(label, QPalette::WindowText), dark.labelText);
            QCOMPARE(Role(banner, QPalette::WindowText), dark.link);
            QCOMPARE(Role(stop, QPalette::Window), dark.panel);
            QCOMPARE(Role(stop, QPalette::WindowText), dark.panelText);
        }
        QVERIFY(!Theme::Current().dark);
        QCOMPARE(Role(memo, QPalette::Base), light.introPaper);
        // In the light look these two texts follow the application's palette instead of a theme
        // colour. It is read here, after the block, when the dark palette is gone.
        QCOMPARE(Role(memo, QPalette::Text), QApplication::palette().color(QPalette::Text));
        QCOMPARE(Role(label, QPalette::WindowText), light.labelText);
        QCOMPARE(Role(stop, QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    }

    void aWindowBuiltUnderADarkPaletteIsDarkFromTheStart()
    {
        // Must come before the window, which then sees no palette change and has to pick the dark
        // colours while being built. Being declared first, it also outlives the window.
        AppPalette night(DarkPalette());
        GuiWindow w;
        QCOMPARE(Role(w.Find<QTextEdit>("Memo2"), QPalette::Base), Theme::Dark().introPaper);
        QCOMPARE(Role(w.Find<QLabel>("SolvedLbl"), QPalette::WindowText), Theme::Dark().labelText);
    }

    void aWrongLetterIsFlaggedInItsCornerAndARightOneIsNot_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void aWrongLetterIsFlaggedInItsCornerAndARightOneIsNot()
    {
        QFETCH(bool, dark);
        // The light row reuses the application's present palette; the comparison of t.dark below
        // fails if that one is not light.
        AppPalette pal(dark ? DarkPalette() : QApplication::palette());
        const Theme& t = Theme::Current();
        QCOMPARE(t.dark, dark);
        GuiWindow w;
        w.ShowPlay();
        // Cells are given as column, row. Typing moves on to the right, so T lands at (0,0) and A
        // at (1,0), where the default puzzle has U.
        w.SetCell(0, 0);
        w.Type("ta");   // A wrong at (1,0)
        w.SetCell(2, 1);
        w.Type("a");    // A right at (2,1)
        GridWidget* g = w.Grid();
        g->clearFocus();   // no current-cell shading in the way
        QApplication::processEvents();
        // The grab has the grid's own coordinates, so the rectangles from CellRect apply to the
        // image directly.
        const QImage img = g->grab().toImage();
        const QRect wrong = g->CellRect(1, 0), right = g->CellRect(2, 1);
        // The same letter in both, so the glyph cannot be what fills the corner.
        QVERIFY(CountPixels(img, wrong, t.inkWrong) > 20);
        QVERIFY(CountPixels(img, right, t.inkRight) > 20);
        // The corner is 7 x 6 = 42 pixels; more than 10 in the wrong letter's colour are enough,
        // as the flag need not fill it.
        QVERIFY2(CountPixels(img, Corner(wrong), t.inkWrong) > 10,
                 qPrintable(QString::number(CountPixels(img, Corner(wrong), t.inkWrong))));
        const QColor paper = t.GridPaper(g->palette());
        // For the right letter all 42 pixels must be bare paper, so even a faint mark fails.
        QCOMPARE(CountPixels(img, Corner(right), paper), Corner(right).width() * Corner(right).height());
        if (dark)
            QCOMPARE(img.pixelColor(right.center().x(), right.bottom() - 2), t.gridPaper);
    }
};

// Supplies a main() with a QApplication, which the widgets need, and runs the private slots.
QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
