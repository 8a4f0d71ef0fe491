// The main window's place between runs: closed somewhere, it starts there again, maximised if
// it was, and a place that no longer fits the screen is brought inside its free area.
#include <QScreen>
#include <QTest>

#include "GuiHarness.h"
#include "core/store/Settings.h"
#include "gui/platform/WindowPlacing.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// The next run of the program in the same folder, placed as start-up places it.
std::unique_ptr<MainWindow> StartAgain(GuiWindow& w)
{
    auto form = std::make_unique<MainWindow>(w.Prompter, w.Prompter, w.Dir().toStdString());
    form->PlaceOnScreen();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qWarning("the window was not shown");
    return form;
}

void ShowAt(MainWindow& form, const QRect& place)
{
    form.resize(place.size());
    form.move(place.topLeft());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

}  // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void aClosedWindowStartsWhereItWas()
    {
        GuiWindow w;
        const QRect free = w.Form->screen()->availableGeometry();
        const QRect place(free.topLeft() + QPoint(30, 20), MainWindow::kMinimumSize + QSize(40, 30));
        ShowAt(*w.Form, place);
        QVERIFY(w.Form->close());
        const Settings kept = ReadSettings(PortablePlaces(w.Dir().toStdString()));
        QVERIFY(kept.Window.has_value());
        QCOMPARE(QRect(kept.Window->x, kept.Window->y, kept.Window->width, kept.Window->height), place);

        const auto again = StartAgain(w);
        QCOMPARE(again->pos(), place.topLeft());
        QCOMPARE(again->size(), place.size());
        QVERIFY(!again->isMaximized());
    }

    void aMaximisedWindowStartsMaximisedAndKeepsItsNormalPlace()
    {
        GuiWindow w;
        const QRect free = w.Form->screen()->availableGeometry();
        const QRect normal(free.topLeft() + QPoint(10, 10), MainWindow::kMinimumSize);
        ShowAt(*w.Form, normal);
        w.Form->showMaximized();
        QTRY_VERIFY(w.Form->isMaximized());
        QVERIFY(w.Form->close());
        const Settings kept = ReadSettings(PortablePlaces(w.Dir().toStdString()));
        QVERIFY(kept.Window && kept.Window->maximised);
        QCOMPARE(QSize(kept.Window->width, kept.Window->height), normal.size());

        const auto again = StartAgain(w);
        QVERIFY(again->isMaximized());
        again->showNormal();
        QTRY_COMPARE(again->size(), normal.size());
        QCOMPARE(again->pos(), normal.topLeft());
    }

    // A place from another screen: too large, or off its edges, or on a screen that is gone.
    void aPlaceThatNoLongerFitsIsBroughtInside()
    {
        GuiWindow w;
        const QRect free = w.Form->screen()->availableGeometry();
        std::string error;
        QVERIFY(WriteWindowPlace(PortablePlaces(w.Dir().toStdString()),
                                 {free.right() + 3000, free.top() - 500, free.width() * 3, free.height() * 2, false},
                                 error));
        w.Form.reset();
        const auto again = StartAgain(w);
        QVERIFY2(free.contains(again->frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4").arg(again->x()).arg(again->y()).arg(again->width()).arg(again->height())));
        QVERIFY(again->width() >= again->minimumWidth() && again->height() >= again->minimumHeight());
    }

    void fitPlace_data()
    {
        QTest::addColumn<QRect>("kept");   // frame corner and inner size
        QTest::addColumn<QRect>("fitted");
        // A free area of 1000 x 700 at 0,30 (a panel above); the frame adds 10 x 40.
        QTest::newRow("inside: as kept") << QRect(100, 100, 600, 400) << QRect(100, 100, 600, 400);
        QTest::newRow("too large: the area less the frame") << QRect(0, 30, 3000, 2000) << QRect(0, 30, 990, 660);
        QTest::newRow("past the right and bottom") << QRect(900, 600, 600, 400) << QRect(390, 290, 600, 400);
        QTest::newRow("past the left and top") << QRect(-300, -50, 600, 400) << QRect(0, 30, 600, 400);
        QTest::newRow("below the minimum") << QRect(100, 100, 50, 40) << QRect(100, 100, 320, 240);
    }
    void fitPlace()
    {
        QFETCH(QRect, kept);
        QFETCH(QRect, fitted);
        const WindowPlace place{kept.x(), kept.y(), kept.width(), kept.height(), false};
        QCOMPARE(FitPlace(place, QRect(0, 30, 1000, 700), QSize(10, 40), QSize(320, 240)), fitted);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "windowplace_test.moc"
