// The puzzle of the day in the real window: its dialog's day (today or before, never a day to
// come), the past day's puzzle it loads, and after the player's solve the streak in Statistics
// and "Copy result" on the clipboard.
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "GuiHarness.h"
#include "core/play/Statistics.h"
#include "core/search/Daily.h"
#include "gui/dialogs/StatisticsDialog.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

const CivilDate kToday{2027, 3, 10};

// The shipped Medium list with its levels and table, on a calendar that stands at kToday.
struct DailyWindow : GuiWindow {
    DailyWindow() : GuiWindow("@General.Dic", "@Full.Dic")
    {
        for (const char* file : {"General.levels", "General.everyday"})
            if (!QFile::copy(QStringLiteral(QUADLEX_SOURCE_DIR "/data/") + file, Dir() + file))
                qFatal("cannot copy the shipped %s", file);
        Model().SetCalendar([] { return kToday; });
        ShowPlay();
    }
    // The fifth source, its dialog handled by `during`.
    void ChooseDaily(std::function<void(NewPuzzleOptionsDialog&)> during)
    {
        Prompter.DuringOptions.push_back(std::move(during));
        QTest::mouseClick(Find<QRadioButton>("OpsGrp1Item4"), Qt::LeftButton);
    }
    // Types the solution's letter into every empty cell.
    void Solve()
    {
        const std::string solution = Case().Solution;
        const int n = Case().Size;
        for (int pos = 0; pos < n * n; ++pos)
            if (Case().GridLetters[static_cast<std::size_t>(pos)] == '.') {
                SetCell(pos % n, pos / n);
                QTest::keyClick(Grid(), solution[static_cast<std::size_t>(pos)]);
            }
    }
};

}  // namespace

class DailyWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theDialogRefusesADayToComeAndLoadsAPastOne()
    {
        DailyWindow w;
        QDate shown, afterFuture, latest;
        bool visible = false;
        w.ChooseDaily([&](NewPuzzleOptionsDialog& d) {
            QDateEdit* day = d.DailyDateEdit();
            visible = day->isVisible();
            shown = day->date();
            latest = day->maximumDate();
            day->setDate(QDate(2027, 3, 11));
            afterFuture = day->date();
            day->setDate(QDate(2027, 2, 28));
            d.accept();
        });
        QVERIFY(visible);
        QCOMPARE(shown, QDate(2027, 3, 10));
        QCOMPARE(latest, QDate(2027, 3, 10));
        QVERIFY2(afterFuture <= QDate(2027, 3, 10), qPrintable(afterFuture.toString(Qt::ISODate)));
        QCOMPARE(QString::fromStdString(w.Case().Name), QString("Daily 2027-02-28"));
        QVERIFY(w.Model().Snapshot().IsDailyPuzzle());
        // The other sources' dialogs have no day.
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            visible = d.DailyDateEdit()->isVisible();
            d.reject();
        });
        QTest::mouseClick(w.Find<QRadioButton>("OpsGrp1Item1"), Qt::LeftButton);
        QVERIFY(!visible);
    }

    void aSolvedDailyShowsItsStreakAndCopiesItsResult()
    {
        DailyWindow w;
        QAction* copy = w.Form->Commands().copyResult;
        w.ChooseDaily([](NewPuzzleOptionsDialog& d) { d.accept(); });   // today, the dialog's size
        QCOMPARE(QString::fromStdString(w.Case().Name), QString("Daily 2027-03-10"));
        QVERIFY(!copy->isEnabled());
        w.Solve();
        QVERIFY(copy->isEnabled());
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        const int n = w.Case().Size;
        QVERIFY2(text.startsWith(QString("Quadlex 2027-03-10 \u00b7 %1\u00d7%1 \u00b7 0:0").arg(n)), qPrintable(text));
        QVERIFY2(text.endsWith(QString::fromUtf8("0 hints \u00b7 streak 1")), qPrintable(text));
        for (int r = 0; r < n; ++r)
            QVERIFY(!text.contains(QString::fromStdString(w.Case().Solution.substr(static_cast<std::size_t>(r * n),
                                                                                    static_cast<std::size_t>(n)))));

        QString streak, days;
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            if (auto* d = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                timer->deleteLater();
                streak = d->StreakLabel()->text();
                days = d->findChild<QLabel*>("DailyDaysSolvedLbl")->text();
                d->reject();
            }
        });
        timer->start();
        w.Form->Commands().statistics->trigger();
        QCOMPARE(streak, QString("1"));
        QCOMPARE(days, QString("1"));
        // A new puzzle is a new game: nothing to copy until its own solve.
        w.Prompter.Answers.push_back(Answer::No);   // "Save current case first?" after the high score
        w.ChooseDaily([](NewPuzzleOptionsDialog& d) { d.accept(); });
        QVERIFY(!copy->isEnabled());
    }
};

QTEST_MAIN(DailyWindowTest)
#include "daily_window_test.moc"
