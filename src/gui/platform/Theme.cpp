/*
 * Supplies the colours and fonts that widgets draw with. Current() tests the application's palette
 * on each call and hands out one of two themes built once, so a palette change shows at the next
 * call. Font sizes go through Scaled(), which multiplies a design size by TextScale(), itself read
 * afresh from the application font. The last two functions measure colours and use no theme.
 */
#include "gui/platform/Theme.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace quadlex {

namespace {

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

}  // namespace

QFont Theme::Font(int px, bool bold, bool underline) const
{
    QFont f(family);
    f.setPixelSize(Scaled(px));
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont Theme::DialogFont(int px, bool bold) const
{
    QFont f;
    f.setFamilies(dialogFamilies);
    f.setPixelSize(Scaled(px));
    f.setBold(bold);
    return f;
}

QColor Theme::GridPaper(const QPalette& palette) const
{
    // The light theme leaves gridPaper invalid, so its cells follow the system palette.
    return gridPaper.isValid() ? gridPaper : palette.color(QPalette::Base);
}

double Theme::TextScale()
{
    if (!qGuiApp)
        return 1.0;
    const QFont f = QGuiApplication::font();
    constexpr double kDesignPoints = 10.0;
    // pointSizeF() is -1 for a font sized in pixels; its pixels are then converted at 96 per inch:
    // 20 px gives 15 points, a scale of 1.5.
    const double points = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / 96.0;
    return std::max(1.0, points / kDesignPoints);
}

int Theme::Scaled(int px) { return static_cast<int>(std::lround(px * TextScale())); }

Theme Theme::Light() { return {}; }

Theme Theme::Dark()
{
    // Each text reaches 4.5:1 against its own paper; labels and the banner against a dark
    // window up to about (80, 80, 80).
    Theme t;
    // Every colour role is replaced below; the font families keep their defaults.
    t.dark = true;
    t.introPaper = QColor(40, 40, 30);
    t.introText = QColor(236, 234, 214);
    t.labelText = QColor(255, 180, 215);
    t.link = QColor(175, 208, 255);
    t.panel = QColor(34, 68, 34);
    t.panelText = QColor(232, 244, 232);
    t.tabHighlight = QColor(0, 90, 170);
    t.tabHighlightText = QColor(255, 255, 255);
    t.gridPaper = QColor(30, 30, 30);
    t.gridFocus = QColor(28, 52, 88);
    t.gridLine = QColor(90, 90, 90);
    t.bevelShadow = QColor(20, 20, 20);
    t.bevelDark = QColor(0, 0, 0);
    t.bevelLight = QColor(120, 120, 120);
    t.bevelFace = QColor(72, 72, 72);
    t.inkPlain = QColor(232, 232, 232);
    t.inkRight = QColor(110, 235, 200);
    t.inkWrong = QColor(245, 120, 90);
    t.gridGivenPaper = QColor(62, 62, 62);
    t.inkGiven = QColor(240, 240, 240);
    return t;
}

Theme Theme::ForPalette(const QPalette& palette)
{
    return IsDark(palette) ? Dark() : Light();
}

const Theme& Theme::Current()
{
    // A caller that stores the returned reference keeps its theme when the palette changes, so ask
    // again at each use.
    static const Theme light = Light();
    static const Theme dark = Dark();
    if (!qGuiApp)
        return light;
    return IsDark(QGuiApplication::palette()) ? dark : light;
}

double RelativeLuminance(const QColor& colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // Larger over smaller, so the order of arguments doesn't matter: black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace quadlex
