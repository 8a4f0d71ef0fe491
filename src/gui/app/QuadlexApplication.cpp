#include "app/QuadlexApplication.h"

#include <QMessageBox>
#include <new>

namespace quadlex {

const char* const kOutOfMemoryMessage =
    "There was not enough memory to finish this action, so it was stopped.";

QuadlexApplication::QuadlexApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Tell = [](const QString& text) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), text);
    };
}

bool QuadlexApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // The allocation that failed never happened, and what the handler held is freed by
        // now, so there is memory enough to say so.
        Tell(QString::fromUtf8(kOutOfMemoryMessage));
        return false;
    }
}

}  // namespace quadlex
