#include "gui/window/QuadlexApplication.h"

#include <QFile>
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

namespace {

const QString kCatalogFolder = QStringLiteral(":/i18n");   // built in by the build's lrelease

QString CatalogPath(const QString& language)
{
    return kCatalogFolder + "/quadlex_" + language + ".qm";
}

}  // namespace

QString ChosenLanguage(const QLocale& locale)
{
    for (const QString& name : locale.uiLanguages()) {
        const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == "en" || language == "c")
            return {};
        if (QFile::exists(CatalogPath(language)))
            return language;
    }
    return {};
}

QList<QTranslator*> InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    QList<QTranslator*> installed;
    const QString language = ChosenLanguage(locale);
    if (language.isEmpty())
        return installed;
    auto* own = new QTranslator(&app);
    if (own->load(CatalogPath(language))) {
        QCoreApplication::installTranslator(own);
        installed << own;
    } else {
        delete own;
    }
    // Installed last, so looked up first: Qt's own texts in Qt's words, ours where it has none.
    if (QTranslator* qt = InstallQtTranslations(app, QLocale(language)))
        installed << qt;
    return installed;
}

QuadlexApplication::QuadlexApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallTranslations(*this);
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
