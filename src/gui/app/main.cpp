// Program entry: the application, the main window (with its two dialogs), the event loop.
#include <QScreen>

#include "app/QuadlexApplication.h"
#include "app/U_Quadlexes.h"

int main(int argc, char** argv)
{
    quadlex::QuadlexApplication app(argc, argv);
    QApplication::setApplicationName("Quadlex");

    quadlex::TForm1 form;   // FormCreate: word list, default puzzle, introduction in front

    if (const QScreen* screen = form.screen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    return QApplication::exec();
}
