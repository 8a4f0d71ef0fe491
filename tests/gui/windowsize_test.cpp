// The main window's size: it fits a 1920 x 1080 screen at every usual scale factor, and the
// grid's cells grow and shrink with it, square, their letters with them. The arrangement of the
// play page holds at the default size and when enlarged.
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <cstdio>

#include "GuiHarness.h"
#include "gui/grid/GridArea.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// A widget's rectangle in the window's coordinates.
QRect InWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

// Run in a child process at one scale factor: places the window as start-up does and prints
// whether it lies inside the screen's free area.
int PlaceAndReport()
{
    GuiWindow w;
    w.Form->PlaceOnScreen();
    w.Form->show();
    if (!QTest::qWaitForWindowExposed(w.Form.get()))
        return 3;
    const QRect free = w.Form->screen()->availableGeometry();
    const QRect frame = w.Form->frameGeometry();
    std::printf("screen %dx%d window %d,%d %dx%d minimum %dx%d\n", free.width(), free.height(), frame.x(),
                frame.y(), frame.width(), frame.height(), w.Form->minimumWidth(), w.Form->minimumHeight());
    return free.contains(frame) ? 0 : 1;
}

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void fitsAFullHdScreenAtEveryScale_data()
    {
        QTest::addColumn<QString>("scale");
        QTest::newRow("1.0") << "1";
        QTest::newRow("1.5") << "1.5";
        QTest::newRow("2.0") << "2";
    }
    void fitsAFullHdScreenAtEveryScale()
    {
        QFETCH(QString, scale);
        QTemporaryDir dir;
        QFile screens(dir.filePath("screens.json"));
        QVERIFY(screens.open(QIODevice::WriteOnly));
        screens.write(R"({"screens": [{"name": "fullhd", "x": 0, "y": 0, "width": 1920, "height": 1080,
                          "logicalDpi": 96, "dpr": 1}]})");
        screens.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
        env.insert("QT_SCALE_FACTOR", scale);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--place-and-report"});
        QVERIFY(child.waitForFinished(30000));
        const QString report = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        QVERIFY2(child.exitCode() == 0, qPrintable(report + QString::fromUtf8(child.readAllStandardError())));
        // The free area is the screen in logical pixels: the scale really applied.
        const int width = static_cast<int>(1920 / scale.toDouble());
        QVERIFY2(report.startsWith(QString("screen %1x").arg(width)), qPrintable(report));
    }

    void cellsGrowAndShrinkWithTheWindow()
    {
        GuiWindow w;
        w.ShowPlay();
        GridWidget* grid = w.Grid();
        QCOMPARE(grid->CellSize(), GridWidget::kCellSize);   // the design's cells at the design size
        const int designFont = grid->font().pixelSize();

        struct Step {
            QSize window;
            bool larger;
        } steps[] = {{{1600, 1100}, true}, {MainWindow::kMinimumSize, false}};
        for (const Step& s : steps) {
            w.Form->resize(s.window);
            QApplication::processEvents();
            const QRect cell = grid->CellRect(1, 1);
            QCOMPARE(cell.width(), cell.height());
            QCOMPARE(grid->CellSize() > GridWidget::kCellSize, s.larger);
            QCOMPARE(grid->font().pixelSize() > designFont, s.larger);
            // A 5 x 5 board still fits the grid's room, which stays inside the page.
            auto* area = w.Find<QWidget>("GridArea");
            QVERIFY(GridArea::CellSizeFor(area->size()) == grid->CellSize());
            QVERIFY(5 * (grid->CellSize() + GridWidget::kLineWidth) + 2 * GridWidget::kBorder <=
                    std::min(area->width(), area->height()) + 1);
            QVERIFY(grid->rect().contains(grid->CellRect(2, 2)));
        }
    }

    // The groups keep their places and order: the puzzle's labels, the source choice and the
    // letters box down the left, the guidelines to their right; below, the grid, the solve
    // column and the puzzle buttons from left to right.
    void thePlayPageKeepsItsArrangement_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("default size") << QSize();
        QTest::newRow("enlarged") << QSize(1500, 1000);
    }
    void thePlayPageKeepsItsArrangement()
    {
        QFETCH(QSize, window);
        GuiWindow w;
        w.Edit([](Game& g) { g.Page.SetCurrentBtnVisible = true; });
        w.ShowPlay();
        if (window.isValid())
            w.Form->resize(window);
        w.Form->RefreshWindow();
        QApplication::processEvents();
        const auto at = [&](const char* name) { return InWindow(w.Find<QWidget>(name)); };

        const char* column[] = {"CurrentLbl", "SolvedLbl", "DIcSizeLbl", "UniqueLbl", "GridSizeLbl",
                                "OpsGrp1",    "Label3",    "Label1",     "Available", "HintBrn",
                                "Grid"};
        for (std::size_t i = 1; i < std::size(column); ++i) {
            QVERIFY2(at(column[i]).top() > at(column[i - 1]).top(), column[i]);
            QVERIFY2(std::abs(at(column[i]).left() - at("CurrentLbl").left()) <= 8, column[i]);
        }
        const QRect memo = at("PlayMemo");
        QVERIFY(memo.left() > at("OpsGrp1").right());
        QVERIFY(memo.bottom() < at("SearchBtn").top());
        QVERIFY(at("ScoreLbl").left() > at("Grid").right());
        QVERIFY(at("SearchBtn").top() > at("ScoreLbl").bottom());
        QVERIFY(at("SolvetimeLbl").top() > at("SearchBtn").bottom());
        QVERIFY(at("LoopLbl").top() > at("SolvetimeLbl").bottom());
        for (const char* button : {"ResetBtn", "SaveBtn", "SetCurrentBtn"})
            QVERIFY2(at(button).left() > at("SearchBtn").right(), button);
        QVERIFY(at("SaveBtn").top() > at("ResetBtn").bottom());
        QVERIFY(at("SetCurrentBtn").top() > at("SaveBtn").bottom());
        QVERIFY(at("StaticText1").top() > at("LoopLbl").bottom());

        if (!window.isValid()) {
            // At the default size the groups stand within a few pixels of their design places;
            // below the source group, one source row lower (the puzzle of the day).
            const int row = MainWindow::kSourceRow;
            const std::pair<const char*, QPoint> design[] = {
                {"CurrentLbl", {32, 8}},        {"OpsGrp1", {32, 160}},
                {"Available", {33, 344 + row}}, {"Grid", {32, 416 + row}},
                {"ScoreLbl", {344, 408 + row}}, {"SearchBtn", {368, 536 + row}},
                {"ResetBtn", {640, 504 + row}}, {"PlayMemo", {512, 0}}};
            const QPoint page = InWindow(w.Find<QWidget>("PlayPage")).topLeft();
            for (const auto& [name, place] : design) {
                const QPoint d = at(name).topLeft() - page - place;
                QVERIFY2(std::abs(d.x()) <= 24 && std::abs(d.y()) <= 24,
                         qPrintable(QString("%1 is %2, %3 from its place").arg(name).arg(d.x()).arg(d.y())));
            }
        }
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--place-and-report")
        return PlaceAndReport();
    WindowSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "windowsize_test.moc"
