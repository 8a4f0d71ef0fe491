// Solving from the window: the STOP panel over the solve button while the search runs inside
// the click, a STOP click reaching the search through the message pump, and the one-second
// progress labels.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/search/SearchMessages.h"
#include "GuiHarness.h"
#include "core/search/Progress.h"
#include "gui/window/PageTexts.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// What the window shows behind the message that ends a search.
struct Behind {
    // Starts as false, so a test whose final message never appears fails on this field instead of
    // passing unnoticed.
    bool panelHidden = false;
    QString time, tests;
};

// Records, while `message` is on screen, the STOP panel and the progress labels.
void WatchEnd(GuiWindow& w, const std::string& message, Behind& seen, std::string& finalTests)
{
    // The function stays in the prompter after this returns and holds references to the window and
    // both results, so the caller must keep them alive through the search. The message is copied
    // because callers pass a literal, whose temporary string is gone by then.
    w.Prompter.OnShow = [&w, message, &seen, &finalTests](const std::string& text) {
        if (text.rfind(message, 0) != 0)   // the message, or one that begins with it
            return;
        seen.panelHidden = w.Find<QWidget>("StopPanel")->isHidden();
        seen.time = w.Find<QLabel>("SolvetimeLbl")->text();
        seen.tests = w.Find<QLabel>("LoopLbl")->text();
        // The final count is put in the label's own format while the message is up. Comparing the
        // two shows that the label was brought up to date at the end and not left at its last
        // one-second reading.
        finalTests = FormatTestCount(w.Model().Search().Tests(), LocaleChar(QLocale().groupSeparator(), ',')).Filled();
    };
}

}  // namespace

// A click on the solve button returns only when the search is over. What happens during it is
// therefore seen through the prompter's OnShow or a zero-interval timer, which fires whenever the
// search lets events run.
class SearchTest : public QObject {
    Q_OBJECT

private slots:
    void solvingTheDefaultPuzzle()
    {
        GuiWindow w;
        w.ShowPlay();
        w.Prompter.Answers.push_back(Answer::Yes);   // search although the solution is known
        Behind seen;
        std::string finalTests;
        WatchEnd(w, "Solution found", seen, finalTests);
        QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton);
        QVERIFY(seen.panelHidden);
        QCOMPARE(seen.tests.toStdString(), finalTests);
        QVERIFY2(seen.time.startsWith("0 min: "), qPrintable(seen.time));
        QCOMPARE(w.Prompter.Questions, std::vector<std::string>{"Solution already exists, search anyway?"});
        QCOMPARE(w.Prompter.Informs, std::vector<std::string>{"Solution found"});
        QCOMPARE(w.Case().GridLetters, std::string("TUBERAANY"));
        QCOMPARE(w.Find<QLineEdit>("Available")->text(), QString());
        // Column 0, row 2 is the seventh letter of TUBERAANY, an A. With column and row swapped it
        // would be the B, so this also checks the order of the arguments.
        QCOMPARE(w.Model().Grid().Cell(0, 2), 'A');
        QVERIFY(w.Find<QWidget>("StopPanel")->isHidden());
        QVERIFY(!w.Form->busyCursor());
    }

    void stopDuringALongSolve()
    {
        GuiWindow w("@Full.Dic", "@Full.Dic");
        w.Edit([&](Game& g) { g.State.CurrentCase = Unsolvable5x5(); });
        w.Model().ShowCase();
        w.ShowPlay();
        auto* search = w.Find<QPushButton>("SearchBtn");
        auto* stop = w.Find<QWidget>("StopPanel");
        auto* box = w.Find<QLineEdit>("Available");

        QTest::mouseClick(search, Qt::LeftButton);
        QCOMPARE(w.Prompter.Informs, std::vector<std::string>{"No solution found"});
        // The count of a full, unstopped run is the yardstick for the second one. It must be large
        // enough for a STOP to arrive well before the end.
        const std::int64_t whole = w.Model().Search().Tests();
        QVERIFY(whole > 1000);

        // Again, and STOP is clicked from inside the search's message pump.
        int busyTicks = 0;
        bool coveredButton = false, boxReadOnly = false, gridIgnored = false;
        QTimer pump;
        pump.setInterval(0);
        connect(&pump, &QTimer::timeout, [&] {
            // Only ticks during the search are counted, as the increment is skipped while the
            // model is idle. The rest runs once, on the third such tick; later ticks go past 3 and
            // return here, even those fired from within the clicks below.
            if (!w.Model().IsBusy() || ++busyTicks != 3)
                return;
            coveredButton = stop->isVisible() && stop->geometry().topLeft() == search->geometry().topLeft() &&
                            stop->geometry().contains(search->geometry());
            boxReadOnly = box->isReadOnly();
            const std::string pool = w.Case().FillLetters;
            QTest::keyClick(w.Grid(), 'a');   // refused while the search runs
            // A refused key must change nothing and must not beep either.
            gridIgnored = w.Case().FillLetters == pool && w.Prompter.Beeps == 0;
            QTest::mouseClick(stop, Qt::LeftButton);
        });
        pump.start();
        Behind seen;
        std::string finalTests;
        WatchEnd(w, "Search stopped after ", seen, finalTests);
        QTest::mouseClick(search, Qt::LeftButton);
        pump.stop();

        QVERIFY(seen.panelHidden);
        QCOMPARE(seen.tests.toStdString(), finalTests);
        QCOMPARE(busyTicks >= 3, true);
        QVERIFY(coveredButton);
        QVERIFY(boxReadOnly);
        QVERIFY(gridIgnored);
        // The list still holds the first run's "No solution found", so the stop message is the
        // last entry.
        QCOMPARE(w.Prompter.Informs.back(), SearchStoppedMessage(w.Model().Search().Tests()).Filled());
        QVERIFY(w.Model().Search().Tests() > 0);
        // Fewer tests than the full run prove that STOP cut the search short and that it did not
        // simply reach its end.
        QVERIFY2(w.Model().Search().Tests() < whole,
                 qPrintable(QString("%1 of %2 tests").arg(w.Model().Search().Tests()).arg(whole)));
        QVERIFY(stop->isHidden());
        QVERIFY(!box->isReadOnly());
        // All 25 letters for the 25 cells are back in the pool: a stopped search leaves nothing
        // placed.
        QCOMPARE(w.Case().FillLetters, std::string("AACDEEGGHHIKNOOOPRRSSTTUU"));
    }

    void closingTheWindowEndsARunningSolve()
    {
        GuiWindow w("@Full.Dic", "@Full.Dic");
        w.Edit([&](Game& g) { g.State.CurrentCase = Unsolvable5x5(); });
        w.Model().ShowCase();
        w.ShowPlay();
        QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton);
        const std::int64_t whole = w.Model().Search().Tests();
        // Drops the first run's message, so that the check for silence at the end sees the second
        // run alone.
        w.Prompter.Informs.clear();

        QTimer pump;
        pump.setInterval(0);
        int busyTicks = 0;
        connect(&pump, &QTimer::timeout, [&] {
            if (w.Model().IsBusy() && ++busyTicks == 3)
                w.Form->close();   // nothing unsaved: no question
        });
        pump.start();
        QTest::mouseClick(w.Find<QPushButton>("SearchBtn"), Qt::LeftButton);
        pump.stop();
        QVERIFY(!w.Form->isVisible());
        // Closing ends the search by the same stop request, after which the solve click returns.
        // The window is hidden by then, and the lower test count shows that the search did not run
        // on behind it.
        QVERIFY(w.Model().Search().StopRequested());
        QVERIFY(w.Prompter.Informs.empty());   // nothing is said with the window gone
        QVERIFY(w.Model().Search().Tests() < whole);
    }

    void closingTheWindowEndsARunningGeneration()
    {
        // No square starts with ABC: the generator tries on and asks every 16 tries.
        GuiWindow w("abc\n", "abc\n");
        w.ShowPlay();
        // How many questions will come is not known beforehand, so each text shown queues one more
        // Yes. The generation would go on as long as it is told to, which leaves the close as the
        // thing that ends it.
        w.Prompter.OnShow = [&](const std::string&) { w.Prompter.Answers.push_back(Answer::Yes); };
        w.Prompter.OptionsAnswers.push_back([] { return true; });   // 3 x 3
        QTimer pump;
        pump.setInterval(0);
        int busyTicks = 0;
        connect(&pump, &QTimer::timeout, [&] {
            if (w.Model().IsBusy() && ++busyTicks == 3)
                w.Form->close();
        });
        pump.start();
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item1"), Qt::LeftButton);
        pump.stop();
        // Shows that the close did happen in the middle of a running generation and not before or
        // after it.
        QVERIFY(busyTicks >= 3);
        QVERIFY(!w.Form->isVisible());
        QVERIFY(!w.Model().IsBusy());
        QVERIFY(w.Prompter.Informs.empty());
    }

    void theTimerWritesTheProgressLabels()
    {
        // The expected commas depend on the default locale, which is set before the window is
        // built. It is global to the process, so the C locale is put back at the end.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        GuiWindow w;
        w.ShowPlay();
        w.Model().Search().Begin();
        // No search runs here: the count is written by hand after Begin, and the timer alone has
        // to bring it to the label. The wait of up to 3 seconds leaves room for a one-second tick.
        w.Model().Search().Hooks().TestCount = 1234567;
        w.Form->StartTimer();
        QTRY_COMPARE_WITH_TIMEOUT(w.Find<QLabel>("LoopLbl")->text(), QString("Tests= 1,234,567"), 3000);
        w.Form->StopTimer();
        QVERIFY(w.Find<QLabel>("SolvetimeLbl")->text().startsWith("0 min: "));
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(SearchTest)
#include "search_test.moc"
