// Qt's own translations follow the user's language, so the standard buttons do, while the
// program's texts stay the English ones of the rules (there are no translations of them yet).
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "gui/platform/QtPrompter.h"
#include "gui/window/QuadlexApplication.h"

using namespace quadlex;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void standardButtonsFollowTheLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("needsOne");   // English is fine without Qt's file
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << true << "&Ja" << "&Nein";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false << "&Yes" << "&No";
    }
    void standardButtonsFollowTheLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, needsOne);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        QLocale::setDefault(locale);
        QTranslator* qt = InstallQtTranslations(*QCoreApplication::instance());
        QVERIFY(qt || !needsOne);

        QString text, yesText, noText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            yesText = box->button(QMessageBox::Yes)->text();
            noText = box->button(QMessageBox::No)->text();
            box->button(QMessageBox::No)->click();
        });
        QtPrompter prompter;
        QCOMPARE(prompter.ask("Save current case first?", Buttons::YesNoCancel), Answer::No);
        QCOMPARE(yesText, yes);
        QCOMPARE(noText, no);
        QCOMPARE(text, QString("Save current case first?"));

        if (qt) {
            QCoreApplication::removeTranslator(qt);
            delete qt;
        }
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
