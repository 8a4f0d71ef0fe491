#pragma once
// The application palettes the window tests switch between: a desktop's dark scheme, set for
// one test and put back after it.
#include <QApplication>
#include <QColor>
#include <QPalette>

namespace quadlex::testing {

// A dark system palette as a desktop's dark scheme gives it.
inline QPalette DarkPalette(const QColor& window = QColor(53, 53, 53))
{
    QPalette pal(window);
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, QColor(238, 238, 238));
    pal.setColor(QPalette::Base, QColor(35, 35, 35));
    pal.setColor(QPalette::Text, QColor(238, 238, 238));
    pal.setColor(QPalette::Button, window);
    pal.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    return pal;
}

// Sets the application palette for one test and puts the previous one back.
struct AppPalette {
    QPalette saved = QApplication::palette();
    explicit AppPalette(const QPalette& pal)
    {
        QApplication::setPalette(pal);
        QApplication::processEvents();
    }
    ~AppPalette()
    {
        QApplication::setPalette(saved);
        QApplication::processEvents();
    }
};

}  // namespace quadlex::testing
