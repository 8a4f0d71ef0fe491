// The application object: a handler that runs out of memory ends its action with a message,
// and the program goes on handling events.
#include <QPushButton>
#include <QTest>
#include <new>

#include "gui/window/QuadlexApplication.h"

using namespace quadlex;

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void OutOfMemoryInAHandlerEndsOnlyThatAction()
    {
        auto* app = static_cast<QuadlexApplication*>(QCoreApplication::instance());
        QStringList told;
        app->Tell = [&told](const QString& text) { told << text; };

        QPushButton button("Solve");
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&clicks] {
            if (++clicks == 1)
                throw std::bad_alloc();
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(told, QStringList{QString::fromUtf8(kOutOfMemoryMessage)});
        QTest::mouseClick(&button, Qt::LeftButton);   // the next click is handled as usual
        QCOMPARE(clicks, 2);
        QCOMPARE(told.size(), 1);
    }
};

int main(int argc, char** argv)
{
    QuadlexApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
