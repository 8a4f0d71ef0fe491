// Every text of the main window's pages and of both dialogs shows whole: nothing cut by its
// widget, no widget cut by its parent. Run with DejaVu Sans as the only face (as on a desktop
// with fonts-dejavu-core alone, where every face the windows ask for falls back to it), at the
// usual system font size and at a large one.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "GuiHarness.h"
#include "gui/widgets/WidgetHelpers.h"
#include "gui/widgets/WrapButton.h"

using namespace quadlex;
using namespace quadlex::testing;

namespace {

QString Name(const QWidget* w)
{
    return QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
}

// The texts inside `root` that do not fit where they are shown, each with the reason.
QStringList CutTexts(QWidget* root)
{
    QStringList cuts;
    const auto note = [&](const QWidget* w, const QString& text, const QSize& need, const QSize& room) {
        if (need.width() > room.width() || need.height() > room.height())
            cuts << QString("%1 \"%2\": needs %3 x %4, has %5 x %6")
                        .arg(Name(w), text)
                        .arg(need.width())
                        .arg(need.height())
                        .arg(room.width())
                        .arg(room.height());
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->isWindow())
            continue;
        // A widget reaching out of its parent is cut there; the page inside a scroll area may
        // be larger than its view, it scrolls.
        QWidget* parent = w->parentWidget();
        const bool scrolled = parent && qobject_cast<QScrollArea*>(parent->parentWidget()) &&
                              static_cast<QScrollArea*>(parent->parentWidget())->widget() == w;
        if (parent && !scrolled && !parent->rect().contains(w->geometry()))
            cuts << QString("%1 reaches out of %2").arg(Name(w), Name(parent));

        const QFontMetrics fm(w->font());
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty())
                continue;
            const QRect room = l->contentsRect().marginsRemoved(QMargins(l->indent() > 0 ? l->indent() : 0, 0, 0, 0));
            const int flags = (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
            note(l, l->text(), fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, l->text()).size(), room.size());
        } else if (auto* wrap = qobject_cast<WrapButton*>(w)) {
            const QRect room = WrapButton::CaptionRect(wrap->size());
            const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
            note(w, wrap->text(), fm.boundingRect(QRect(0, 0, room.width(), 100000), flags, wrap->text()).size(),
                 room.size());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // The style's own measure of caption, bevel or indicator and margins.
            note(b, b->text(), b->sizeHint(), b->size());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            note(g, g->title(), {fm.horizontalAdvance(WithoutAccessKey(g->title())), fm.height()},
                 {g->width(), g->contentsRect().top() + fm.height()});
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                const QFontMetrics tabFm(bar->font());
                note(bar, bar->tabText(i),
                     {tabFm.horizontalAdvance(WithoutAccessKey(bar->tabText(i))), tabFm.height()},
                     bar->tabRect(i).size());
            }
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                note(list, list->item(i)->text(), {0, fm.height()}, list->visualItemRect(list->item(i)).size());
        }
    }
    return cuts;
}

// The system font for one test; the previous one comes back after it.
struct AppFont {
    QFont saved = QApplication::font();
    explicit AppFont(int points) { QApplication::setFont(QFont("DejaVu Sans", points)); }
    ~AppFont() { QApplication::setFont(saved); }
};

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every face the windows ask for (Arial, the dialog's sans faces) falls back to it.
        QFont arial("Arial");
        arial.setPixelSize(20);
        QCOMPARE(QFontInfo(arial).family(), QString("DejaVu Sans"));
    }

    void systemFontSizes_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("DejaVu Sans 10") << 10;
        QTest::newRow("DejaVu Sans 14") << 14;
    }

    void pagesShowEveryTextWhole_data() { systemFontSizes_data(); }
    void pagesShowEveryTextWhole()
    {
        QFETCH(int, points);
        AppFont font(points);
        GuiWindow w;
        // The controls that are hidden at start-up are shown too.
        w.Edit([](Game& g) {
            g.Page.SetCurrentBtnVisible = true;
            g.OneSolution = OneSolutionPuzzle::Of(g.Puzzle());   // "One solution" shows
        });
        w.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        auto* pages = w.Find<QTabWidget>("PageControl1");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            w.Form->RefreshWindow();
            QApplication::processEvents();
            const QStringList cuts = CutTexts(w.Form.get());
            QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
        }
        // Grown with the font: the design's pixel sizes times the system font's size over 10 pt.
        QCOMPARE(w.Find<QLabel>("ScoreLbl")->font().pixelSize(), 33 * std::max(points, 10) / 10);
    }

    void dialogsShowEveryTextWhole_data() { systemFontSizes_data(); }
    void dialogsShowEveryTextWhole()
    {
        QFETCH(int, points);
        AppFont font(points);
        GuiWindow w;
        w.Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.Form.get()));
        // The window's dialog script runs these while each dialog is up.
        QStringList cuts;
        bool shown = false;
        w.Prompter.DuringOptions.push_back([&](NewPuzzleOptionsDialog& d) {
            shown = d.isVisible();
            cuts = CutTexts(&d);
            d.reject();
        });
        w.Form->OptionsDialog().show();
        QTRY_VERIFY(w.Form->OptionsDialog().isHidden());
        QVERIFY(shown);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));

        shown = false;
        w.Prompter.DuringPuzzles.push_back([&](PuzzleListDialog& d) {
            shown = d.isVisible();
            cuts = CutTexts(&d);
            d.reject();
        });
        int row = 0;
        QVERIFY(!w.Form->PuzzleList().Run({"Default", "A puzzle with a long name of many words"}, row));
        QVERIFY(shown);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
        QVERIFY(w.Prompter.Unexpected.empty());
    }
};

int main(int argc, char** argv)
{
    // Only the faces of fonts-dejavu-core, through a font configuration of the test's own that
    // keeps the system's matching rules.
    QTemporaryDir fonts;
    for (const char* face : {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono", "DejaVuSansMono-Bold", "DejaVuSerif",
                             "DejaVuSerif-Bold"})
        QFile::link(QString("/usr/share/fonts/truetype/dejavu/%1.ttf").arg(face), fonts.filePath(QString(face) + ".ttf"));
    QFile conf(fonts.filePath("fonts.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return 1;
    conf.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                       "<dir>%1</dir>\n<cachedir>%1/cache</cachedir>\n"
                       "<include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
                   .arg(fonts.path())
                   .toUtf8());
    conf.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
    QApplication app(argc, argv);
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "textfit_test.moc"
