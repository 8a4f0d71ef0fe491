// The help window: F1 opens the shipped guide with its pictures inside the program, with no
// browser on the system; back and forward follow the links; find goes round the page; "Open in
// browser" is offered only where a browser would open the page.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include "GuiHarness.h"
#include "gui/dialogs/HelpWindow.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

// The guide and its pictures beside the test's program, as the build puts them into bin/.
void CopyGuide(const QString& dir)
{
    const QString src = QStringLiteral(QUADLEX_SOURCE_DIR "/doc/");
    QVERIFY(QFile::copy(src + "user-guide.html", dir + "user-guide.html"));
    QVERIFY(QDir(dir).mkpath("screenshots"));
    for (const QString& shot : QDir(src + "screenshots").entryList({"*.png"}))
        QVERIFY(QFile::copy(src + "screenshots/" + shot, dir + "screenshots/" + shot));
}

// The pictures the page shows, by the names it gives them.
QStringList Pictures(const QTextDocument* doc)
{
    QStringList names;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextFragment f = it.fragment(); f.charFormat().isImageFormat())
                names << f.charFormat().toImageFormat().name();
    return names;
}

// F1 on the main window; the help window, in front, or null.
// The pictures whose paragraph leaves more room below them than the paragraphs' margins: the
// page should read on at once after a picture.
QStringList BlankBelowPictures(const QTextDocument* doc)
{
    QStringList blank;
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock b = doc->begin(); b.isValid() && b.next().isValid(); b = b.next()) {
        const QTextCharFormat f = b.begin().atEnd() ? QTextCharFormat() : b.begin().fragment().charFormat();
        if (!f.isImageFormat())
            continue;
        const QRectF here = layout->blockBoundingRect(b);
        const qreal gap = layout->blockBoundingRect(b.next()).top() - here.bottom();
        if (gap > b.blockFormat().bottomMargin() + b.next().blockFormat().topMargin() + 1)
            blank << QString("%1 (%2 px)").arg(f.toImageFormat().name()).arg(gap);
    }
    return blank;
}

HelpWindow* PressF1(GuiWindow& w)
{
    QTest::keyClick(w.Form.get(), Qt::Key_F1);
    auto* help = w.Form->findChild<HelpWindow*>("HelpWindow");
    // The offscreen platform activates only a window already exposed; a window manager gives a
    // new window the focus by itself.
    if (help && QTest::qWaitForWindowExposed(help)) {
        help->activateWindow();
        if (!QTest::qWaitForWindowActive(help))
            qWarning("the help window did not come to the front");
    }
    return help;
}

// A desktop with no browser: no variable names one and no application takes web pages.
struct NoBrowser {
    QTemporaryDir data;
    NoBrowser()
    {
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        qputenv("XDG_DATA_HOME", data.filePath("home").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", data.filePath("system").toLocal8Bit());
    }
};

// The window with the guide beside it, shown, and the guide opened with F1.
struct GuideShown {
    NoBrowser desktop;
    GuiWindow w;
    HelpWindow* help = nullptr;
    QTextBrowser* browser = nullptr;
    GuideShown()
    {
        CopyGuide(w.Dir());
        ShowActive(w);
        help = PressF1(w);
        browser = help ? help->Browser() : nullptr;
    }
};

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheGuideWithItsPicturesWithoutABrowser()
    {
        GuideShown g;
        auto& [desktop, w, help, browser] = g;
        QVERIFY(help && help->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(browser->source(), QUrl::fromLocalFile(w.Dir() + "user-guide.html"));
        QCOMPARE(browser->documentTitle(), QString("Quadlex user guide"));
        QVERIFY(browser->toPlainText().contains("Menus and keys"));
        QVERIFY(!help->findChild<QPushButton*>("HelpOpenInBrowser"));

        // Every picture is found beside the page and fits the text's width: the page reads
        // without scrolling sideways.
        const QStringList pictures = Pictures(browser->document());
        QVERIFY(pictures.contains("screenshots/play.png"));
        for (const QString& name : pictures) {
            const QVariant image = browser->document()->resource(QTextDocument::ImageResource, QUrl(name));
            QVERIFY2(image.canConvert<QImage>() && !image.value<QImage>().isNull(), qPrintable(name));
        }
        QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(BlankBelowPictures(browser->document()), QStringList());
        // A narrower window fits them again.
        help->resize(help->width() - 150, help->height());
        QTRY_COMPARE(browser->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(BlankBelowPictures(browser->document()), QStringList());

        // F1 again raises the same window, where the reader left it.
        browser->verticalScrollBar()->setValue(200);
        QCOMPARE(PressF1(w), help);
        QCOMPARE(w.Form->findChildren<HelpWindow*>().size(), 1);
        QCOMPARE(browser->verticalScrollBar()->value(), 200);
    }

    void linksGoBackAndForward()
    {
        GuideShown g;
        auto& [desktop, w, help, browser] = g;
        QVERIFY(help);
        auto* back = help->findChild<QToolButton*>("HelpBack");
        auto* forward = help->findChild<QToolButton*>("HelpForward");
        QVERIFY(!back->isEnabled() && !forward->isEnabled());

        // A click on a link of the contents: its first "Scoring" is the link's text.
        QVERIFY(browser->find("Scoring"));
        const QPoint link = browser->cursorRect().center() - QPoint(4, 0);
        browser->setTextCursor(QTextCursor(browser->document()));
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link);
        QCOMPARE(browser->source().fragment(), QString("scoring"));
        const int atScoring = browser->verticalScrollBar()->value();
        QVERIFY(atScoring > 0);
        QVERIFY(back->isEnabled());

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(browser->source().fragment(), QString());
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QVERIFY(forward->isEnabled());
        // Alt+Right, as the button's shortcut.
        QTest::keyClick(help, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(browser->source().fragment(), QString("scoring"));
        QCOMPARE(browser->verticalScrollBar()->value(), atScoring);
    }

    void findGoesRoundThePage()
    {
        GuideShown g;
        auto& [desktop, w, help, browser] = g;
        QVERIFY(help);
        const QString word = "WordNet";
        const int count = static_cast<int>(browser->toPlainText().count(word, Qt::CaseInsensitive));
        QVERIFY(count >= 2);

        // Ctrl+F from the page to the field, then the word typed: the first match is selected.
        browser->setFocus();
        QTest::keyClick(help, Qt::Key_F, Qt::ControlModifier);
        auto* find = help->findChild<QLineEdit*>("HelpFind");
        QVERIFY(find->hasFocus());
        QTest::keyClicks(find, word);
        QCOMPARE(browser->textCursor().selectedText().toLower(), word.toLower());
        const int first = browser->textCursor().selectionStart();
        // Enter walks the matches and comes round to the first again.
        QList<int> seen{first};
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(find, Qt::Key_Return);
            seen << browser->textCursor().selectionStart();
        }
        QCOMPARE(seen.last(), first);
        QCOMPARE(QSet<int>(seen.begin(), seen.end()).size(), count);
        // Enter is the field's: the window stays open.
        QVERIFY(help->isVisible());
        // Shift+F3 goes back one.
        QTest::keyClick(help, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(browser->textCursor().selectionStart(), seen[count - 1]);

        auto* status = help->findChild<QLabel*>("HelpFindStatus");
        QVERIFY(status->text().isEmpty());
        find->clear();
        // Typing finds as it goes: "z" is on the page, "zzqx" is not.
        QTest::keyClicks(find, "zzqx");
        QCOMPARE(status->text(), QString("Not found"));
        QTest::keyClick(find, Qt::Key_Backspace);
        QTest::keyClick(find, Qt::Key_Backspace);
        QTest::keyClick(find, Qt::Key_Backspace);
        QVERIFY(status->text().isEmpty());
        QCOMPARE(browser->textCursor().selectedText().toLower(), QString("z"));
    }

    void openInBrowserOnlyWhereABrowserIs_data()
    {
        QTest::addColumn<bool>("entry");     // an application that takes text/html
        QTest::addColumn<bool>("xdgOpen");   // xdg-open on the PATH
        QTest::addColumn<QByteArray>("browserVariable");
        QTest::addColumn<bool>("offered");
        QTest::newRow("nothing") << false << true << QByteArray() << false;
        QTest::newRow("xdg-open and a browser") << true << true << QByteArray() << true;
        QTest::newRow("a browser, no xdg-open") << true << false << QByteArray() << false;
        QTest::newRow("$BROWSER") << false << false << QByteArray("lynx") << true;
    }
    void openInBrowserOnlyWhereABrowserIs()
    {
        QFETCH(bool, entry);
        QFETCH(bool, xdgOpen);
        QFETCH(QByteArray, browserVariable);
        QFETCH(bool, offered);
        NoBrowser desktop;
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir bin;
        if (xdgOpen) {
            QFile tool(bin.filePath("xdg-open"));
            QVERIFY(tool.open(QIODevice::WriteOnly));
            tool.write("#!/bin/sh\nexit 0\n");
            tool.close();
            tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.path().toLocal8Bit());
        if (entry) {
            QVERIFY(QDir().mkpath(desktop.data.filePath("system/applications")));
            QFile f(desktop.data.filePath("system/applications/web.desktop"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Desktop Entry]\nType=Application\nName=Web\nExec=web %u\n"
                    "MimeType=x-scheme-handler/http;text/html;\n");
        }
        if (!browserVariable.isEmpty())
            qputenv("BROWSER", browserVariable);
        const bool available = HelpWindow::BrowserAvailable();
        HelpWindow help;
        qputenv("PATH", path);
        QCOMPARE(available, offered);
        QCOMPARE(help.findChild<QPushButton*>("HelpOpenInBrowser") != nullptr, offered);
    }

    void aMissingGuideIsSaidInTheWindow()
    {
        NoBrowser desktop;
        GuiWindow w;   // no guide copied beside the program
        ShowActive(w);
        HelpWindow* help = PressF1(w);
        QVERIFY(help && help->isVisible());
        QVERIFY(help->Browser()->toPlainText().contains("user-guide.html is missing"));
    }

    void theAboutBoxLinkOpensTheGuideHere()
    {
        NoBrowser desktop;
        GuiWindow w;
        CopyGuide(w.Dir());
        ShowActive(w);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (auto* label = box ? box->findChild<QLabel*>("qt_msgbox_label") : nullptr)
                emit label->linkActivated(w.Form->GuideAddress().toString());
            else if (box)
                box->reject();
        });
        w.Form->Commands().about->trigger();
        auto* help = w.Form->findChild<HelpWindow*>("HelpWindow");
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Browser()->source(), w.Form->GuideAddress());
    }
};

QTEST_MAIN(HelpWindowTest)
#include "helpwindow_test.moc"
