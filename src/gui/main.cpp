// Program entry: the options, the application, the main window (with its two dialogs), the
// event loop.
#include <QCommandLineParser>
#include <QIcon>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "core/common/Licence.h"
#include "gui/platform/DesktopPlaces.h"
#include "gui/platform/SingleInstance.h"
#include "gui/window/MainWindow.h"
#include "gui/window/QuadlexApplication.h"

#ifndef QUADLEX_VERSION
#define QUADLEX_VERSION ""
#endif

namespace {

// Qt's own French catalog lacks two of the parser's texts in their Qt 6 wording; ours has them
// (it is looked up after Qt's).
[[maybe_unused]] const char* const kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options.")};

void AddOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("main", "Quadlex: a word-square puzzle game."));
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version are answered by a core application, so they work without a display.
// Anything else, Qt's own options included, waits for the window application to take its share.
void AnswerInfoOptions(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(args))
        return;
    if (parser.isSet("version")) {
        // With the licence under the version, as quadlex-cli prints it.
        std::fputs(quadlex::VersionText("quadlex", QUADLEX_VERSION).c_str(), stdout);
        std::exit(EXIT_SUCCESS);
    }
    if (parser.isSet("help") || parser.isSet("help-all")) {
        // In the user's language: the description is looked up once the catalogs are in.
        QCoreApplication core(argc, argv);
        quadlex::InstallTranslations(core);
        QCommandLineParser help;
        AddOptions(help);
        help.process(core);   // prints and ends the program
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("Quadlex");
    QCoreApplication::setApplicationVersion(QUADLEX_VERSION);
    AnswerInfoOptions(argc, argv);

    quadlex::QuadlexApplication app(argc, argv);
    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(app);   // an unknown option ends the program with the parser's message

    QGuiApplication::setDesktopFileName("io.github.quadlex.Quadlex");
    QGuiApplication::setWindowIcon(QIcon(":/icons/io.github.quadlex.Quadlex.svg"));

    // One window per kept game: a second start brings the running window to the front.
    const quadlex::Places places = quadlex::DesktopPlaces(quadlex::ExecutableDir());
    quadlex::SingleInstance instance(places.resumeFile.empty() ? places.settingsIni : places.resumeFile);
    if (instance.Claim() == quadlex::SingleInstance::Start::HandedOver)
        return 0;

    // FormCreate: word list, default puzzle, introduction in front.
    quadlex::MainWindow form(places);
    instance.onRaise = [&form](const QString& token) { quadlex::BringToFront(form, token); };

    form.PlaceOnScreen();
    form.show();
    return QApplication::exec();
}
