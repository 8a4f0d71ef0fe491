#include "gui/window/QuadlexApplication.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <QWidget>
#include <new>

namespace quadlex {

const char* const kOutOfMemoryMessage = QT_TRANSLATE_NOOP(
    "QuadlexApplication", "There was not enough memory to finish this action, so it was stopped.");

QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* qt = new QTranslator(&app);
    if (!qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return nullptr;
    }
    QCoreApplication::installTranslator(qt);
    return qt;
}

QuadlexApplication::QuadlexApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallQtTranslations(*this);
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
        Tell(QCoreApplication::translate("QuadlexApplication", kOutOfMemoryMessage));
        return false;
    }
}

void BringToFront(QWidget& window, const QString& activationToken)
{
    // Qt's Wayland shell activates with the token it finds here, then drops it.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog != &window) {
        dialog->raise();
        dialog->activateWindow();
    }
}

}  // namespace quadlex
