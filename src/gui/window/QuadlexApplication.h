#pragma once
// The application object. Every event handler of every window runs inside its notify(), so
// this is the one place where running out of memory in a handler ends that action with a
// message instead of ending the program (an exception must never cross Qt's event loop).
#include <QApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

namespace quadlex {

class QuadlexApplication : public QApplication {
public:
    QuadlexApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Tells the user that an action was stopped; a message box unless a test replaces it.
    std::function<void(const QString&)> Tell;
};

// Loads Qt's own translations ("qtbase": the standard buttons, the file dialog) for `locale`
// from Qt's translations folder and installs them in `app`, which owns them. Null when there
// are none for that language (English needs none).
class QTranslator* InstallQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

// The first of the user's languages (`locale`.uiLanguages(), which follow LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG) that Quadlex has a catalog for ("de", "fr"), or empty for English; a
// language with no catalog is passed over, and English before any other ends the search.
QString ChosenLanguage(const QLocale& locale = QLocale());

// Installs Quadlex's built-in catalog for the chosen language and Qt's own for the same
// language, so that the standard buttons read as the messages name them; nothing for English.
// `app` owns what it installs; returned so that a caller can take them out again.
QList<class QTranslator*> InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

// Brings `window` to the front, as a second start of the program asks: out of the task bar,
// raised with any dialog it has open above it, and given the focus where the desktop lets a
// running program take it (`activationToken`: the Wayland token of the start that asked).
void BringToFront(class QWidget& window, const QString& activationToken);

// What the user is told when an action ran out of memory.
extern const char* const kOutOfMemoryMessage;

}  // namespace quadlex
