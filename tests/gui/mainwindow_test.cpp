// The main window as a whole: its first state, the tab highlight, the introduction memo, the
// guideline memos, the banner and the close question.
#include <QButtonGroup>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTest>

#include "GuiHarness.h"
#include "gui/dialogs/HelpWindow.h"
#include "gui/widgets/FlatTabBar.h"
#include "gui/widgets/MemoText.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/WidgetHelpers.h"

using namespace quadlex;
using namespace quadlex::testing;

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // URLs are kept in arrival order. The banner test reads an empty list as proof that nothing
    // was handed to the desktop.
    QList<QUrl> Opened;
public slots:
    // QDesktopServices finds this slot by its name, given as the string "open", so renaming it or
    // changing its QUrl parameter breaks the handler at run time and not at compile time.
    void open(const QUrl& url) { Opened << url; }
};

namespace {

// The colour a tab is painted in, just inside its rectangle.
QColor TabColour(FlatTabBar* bar, int index)
{
    // The bar is rendered to an image and one pixel is read, 4 px in from the tab's top left
    // corner, which misses the tab's edge. Widget coordinates are used as image coordinates, which
    // agree at a device pixel ratio of 1.
    return bar->grab().toImage().pixelColor(bar->tabRect(index).topLeft() + QPoint(4, 4));
}

// Counts lines as laid out on screen, not paragraphs: a paragraph wrapped onto three lines adds 3.
// A block that has not been laid out adds 0, so the memo has to be shown first.
int LineCount(QTextEdit* memo)
{
    int lines = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines += b.layout()->lineCount();
    return lines;
}

}  // namespace

// Each window test builds its own GuiWindow, so nothing carries over between tests. Answers for
// the prompter are queued before the click or close that uses them up.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheDefaultPuzzleBehindTheIntroduction()
    {
        GuiWindow w;
        w.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        QCOMPARE(w.Form->windowTitle(), QString("Quadlex, Version 3.01"));
        // The menu bar sits above the pages and the banner, which keep the window's 1072 x 748,
        // one puzzle source row taller for the puzzle of the day.
        auto* menu = w.Find<QWidget>("MenuBar");
        QCOMPARE(menu->geometry().topLeft(), QPoint(0, 0));
        // The menu bar's height is read from the widget because it depends on the font and style;
        // the rest of the expected size is fixed.
        QCOMPARE(w.Form->size(), QSize(1072, 748 + MainWindow::kSourceRow + menu->height()));
        QCOMPARE(w.Find<QWidget>("PageControl1")->y(), menu->height());
        auto* pages = w.Find<PageControl>("PageControl1");
        QCOMPARE(pages->currentWidget()->objectName(), QString("IntroPage"));
        QCOMPARE(WithoutAccessKey(pages->tabText(0)), QString("  Introduction  "));
        QCOMPARE(WithoutAccessKey(pages->tabText(1)), QString("Play"));
        QCOMPARE(TabColour(pages->flatTabBar(), 0), FlatTabBar::highlightColor());

        const std::pair<const char*, const char*> labels[] = {
            {"CurrentLbl", "Current Puzzle: Default"},   {"SolvedLbl", "Solution is Known"},
            {"DIcSizeLbl", "Medium dictionary used"},    {"UniqueLbl", "All words must be unique"},
            {"GridSizeLbl", "Grid size is 3 x 3"},       {"ScoreLbl", "Score: 0"},
            {"SolvetimeLbl", "0:00:00"},                 {"LoopLbl", "0"},
            {"Label3", "Use these letters to fill  in grid words"}};
        for (const auto& [name, text] : labels)
            QCOMPARE(w.Find<QLabel>(name)->text(), QString(text));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AAENRTUY"));
        // Cell takes the column first, then the row: (2, 0) is the third cell of the top row, the
        // one letter given. With the eight letters in the box it makes up the nine cells.
        QCOMPARE(w.Model().Grid().Cell(2, 0), 'B');
        QCOMPARE(w.Model().Grid().ColCount(), 3);
        QVERIFY(w.Find<QWidget>("StopPanel")->isHidden());
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isHidden());
        QVERIFY(!w.Find<QRadioButton>("OpsGrp1Item0")->group()->checkedButton());
        // The Introduction page is in front here, so isVisible() would be false for both memos.
        // isHidden() tells which of them was hidden explicitly, whatever page is showing.
        QVERIFY(!w.Find<QTextEdit>("PlayMemo")->isHidden());
        QVERIFY(w.Find<QTextEdit>("NewMemo")->isHidden());
        // Starting up must ask and say nothing; an entry in either list means that a prompt
        // appeared before the user did anything.
        QVERIFY(w.Prompter.Log.empty());
        QVERIFY(w.Prompter.Unexpected.empty());
    }

    void theActiveTabIsHighlighted()
    {
        GuiWindow w;
        w.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        auto* pages = w.Find<PageControl>("PageControl1");
        FlatTabBar* bar = pages->flatTabBar();
        // The expected plain colour comes from the bar's own palette, so the check does not depend
        // on one fixed colour scheme.
        const QColor plain = bar->palette().color(QPalette::Button);

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(TabColour(bar, 1), FlatTabBar::highlightColor());
        // The other tab is sampled too, since a highlight left behind on the old tab would pass a
        // check of the new one alone.
        QCOMPARE(TabColour(bar, 0), plain);

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(TabColour(bar, 0), FlatTabBar::highlightColor());
        QCOMPARE(TabColour(bar, 1), plain);
    }

    void clickingThePlayTabLetsTypingGoToTheGrid()
    {
        GuiWindow w;
        w.Form->show();
        // Keyboard focus exists only in an active window, so this test activates the window and
        // waits for that; being exposed is not enough for focusWidget() to return anything.
        w.Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.Form.get()));
        FlatTabBar* bar = w.Find<PageControl>("PageControl1")->flatTabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.Grid()));
        // The key goes to whatever holds the focus, as a real key press would, and not straight to
        // the grid. The T lands in the first cell and leaves the pool: AAENRTUY becomes AAENRUY.
        QTest::keyClick(QApplication::focusWidget(), 't');
        QCOMPARE(w.Case().GridLetters, std::string("T.B......"));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString("AAENRUY"));
    }

    void introductionIsReflowedWithMargins()
    {
        GuiWindow w;
        w.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        auto* memo = w.Find<QTextEdit>("Memo2");
        // Paragraphs are single lines now, separated by one empty line.
        const QStringList paragraphs = memo->toPlainText().split("\n\n");
        QVERIFY(paragraphs.size() > 4);
        QCOMPARE(paragraphs.front(), QString("Welcome to Quadlex"));
        // Splitting at two newlines shows uneven gaps: three newlines in a row leave a piece that
        // starts with a newline, and four leave an empty piece. Both fail here.
        for (const QString& p : paragraphs)
            QVERIFY2(!p.isEmpty() && !p.contains('\n'), qPrintable(p));

        // The text keeps 20 px from the left edge: nothing but the memo's colour there.
        const QImage img = memo->viewport()->grab().toImage();
        const QColor paper(255, 255, 234);
        // Two bands are scanned over the top 200 rows. Columns 0 to 17 must be pure paper, and
        // columns 20 to 59 must hold some dark pixel, or a memo that drew no text at all would
        // pass the margin check.
        bool inkInMargin = false, inkBeyond = false;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 18; ++x)
                inkInMargin |= img.pixelColor(x, y) != paper;
            for (int x = 20; x < 60; ++x)
                inkBeyond |= img.pixelColor(x, y).lightness() < 100;
        }
        QVERIFY(!inkInMargin);
        QVERIFY(inkBeyond);
        QCOMPARE(memo->palette().color(QPalette::Base), paper);

        // The paragraphs wrap to the memo's width.
        const int wide = LineCount(memo);
        // Narrowing the memo must add more than five lines. The events are run in between so that
        // a pending layout is done before the lines are counted again.
        memo->setFixedWidth(400);
        QApplication::processEvents();
        QVERIFY(LineCount(memo) > wide + 5);
    }

    // A single newline turns into a space and an empty line stays. The last row shows that text
    // already reflowed comes out unchanged, so a second pass does no harm.
    void reflowJoinsLinesAndKeepsParagraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reflowed");
        QTest::newRow("two lines") << "one\ntwo" << "one two";
        QTest::newRow("two paragraphs") << "one\n\ntwo" << "one\n\ntwo";
        QTest::newRow("already reflowed") << "one two\n\nthree" << "one two\n\nthree";
    }
    void reflowJoinsLinesAndKeepsParagraphs()
    {
        QFETCH(QString, text);
        QFETCH(QString, reflowed);
        QTextEdit memo;
        // QTextEdit wraps at the widget's width by default. Turning that off first is what makes
        // the last check show that ReflowMemo itself sets the mode.
        memo.setLineWrapMode(QTextEdit::NoWrap);
        memo.setPlainText(text);
        ReflowMemo(&memo);
        QCOMPARE(memo.toPlainText(), reflowed);
        QCOMPARE(memo.lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void bannerOpensTheGuideInTheHelpWindow()
    {
        GuiWindow w;
        w.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        auto* banner = w.Find<QLabel>("StaticText1");
        QVERIFY(banner->text().contains(w.Form->WebAddress().toDisplayString()));
        QCOMPARE(banner->cursor().shape(), Qt::PointingHandCursor);

        // By default the banner points at the user guide beside the program, which opens in the
        // help window, not in a browser.
        QCOMPARE(w.Form->WebAddress(), QUrl::fromLocalFile(w.Dir() + "user-guide.html"));
        UrlCatcher catcher;
        // The handler table belongs to the whole process, so the entry is removed right after the
        // click and cannot catch a URL in a later test.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        QTest::mouseClick(banner, Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("file");
        QVERIFY(catcher.Opened.isEmpty());
        auto* help = w.Form->findChild<HelpWindow*>("HelpWindow");
        QVERIFY(help && help->isVisible());
    }

    void theSourceChoiceActsLikeCommandButtons()
    {
        GuiWindow w;
        w.ShowPlay();
        auto* manual = w.Find<QRadioButton>("OpsGrp1Item2");
        auto* play = w.Find<QTextEdit>("PlayMemo");
        auto* entry = w.Find<QTextEdit>("NewMemo");

        // The queued function stands for the user in the options dialog: false is Cancel and true
        // is OK.
        w.Prompter.OptionsAnswers.push_back([] { return false; });
        QTest::mouseClick(manual, Qt::LeftButton);
        // The memo brought to the front stays there after a Cancel; the choice is cleared.
        QVERIFY(entry->isVisible());
        QVERIFY(!play->isVisible());
        QVERIFY(!manual->isChecked());
        QCOMPARE(w.Model().State().PuzzleMode, pmPlay);

        // The same item again works, and OK makes a blank puzzle.
        w.Prompter.OptionsAnswers.push_back([] { return true; });
        QTest::mouseClick(manual, Qt::LeftButton);
        // Two clicks gave exactly two option dialogs, with no question in between.
        QCOMPARE(w.Prompter.Log, (std::vector<std::string>{"options", "options"}));
        QCOMPARE(w.Find<QLabel>("SolvedLbl")->text(), QString("Solution is Unknown"));
        QVERIFY(w.Find<QPushButton>("SetCurrentBtn")->isVisible());
        QVERIFY(!manual->isChecked());

        // The list of puzzles is cancelled here, yet the play memo comes back: the memo follows
        // the choice clicked, not the outcome of the dialog.
        w.Prompter.PuzzleAnswers.push_back([](const std::vector<std::string>&, int&) { return false; });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item0"), Qt::LeftButton);   // load: play memo
        QVERIFY(play->isVisible());
        QVERIFY(!entry->isVisible());
    }

    void closingAsksAboutUnsavedChanges()
    {
        GuiWindow w;
        w.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        // The flag is set by hand, so the close has something to ask about without any puzzle
        // having been changed.
        w.Edit([&](Game& g) { g.State.Modified = true; });

        w.Prompter.Answers.push_back(Answer::Cancel);
        // QWidget::close() returns false when the window refuses to close, which is what Cancel
        // must lead to.
        QVERIFY(!w.Form->close());
        QVERIFY(w.Form->isVisible());
        QCOMPARE(w.Prompter.Questions, std::vector<std::string>{"Save current case first?"});

        // The refused close left the case modified, so closing again needs a second answer. No
        // lets the window go without writing a puzzle file.
        w.Prompter.Answers.push_back(Answer::No);
        QVERIFY(w.Form->close());
        QVERIFY(!w.Form->isVisible());
        QVERIFY(!QFile::exists(w.Dir() + "PuzzleFile.ini"));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc file is
// included after it because the Q_OBJECT classes are declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
