#pragma once
// Theme: the look of every window in one place, colours by the role they play and the fonts
// by size. Widgets ask it instead of naming a colour or a face themselves. Its default is the
// program's own look (the colours and the Arial pixel sizes the windows were designed with);
// on a dark system palette the same roles take dark colours whose texts stay readable.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

namespace quadlex {

struct Theme {
    // Text and backgrounds of the windows.
    // A role left invalid keeps the system palette's colour (the light look sets only a few).
    QColor introPaper{255, 255, 234};   // the introduction memo
    QColor introText;
    QColor labelText{128, 0, 64};       // the puzzle's labels on the play page
    QColor link{0, 0, 255};             // the banner
    QColor panel{192, 220, 192};        // the STOP panel and the puzzle list dialog
    QColor panelText;
    QColor tabHighlight{0, 120, 215};   // the tab of the page in front
    QColor tabHighlightText{255, 255, 255};

    // The play grid.
    QColor gridPaper;
    QColor gridFocus{166, 202, 240};    // the current cell while the grid has the focus
    QColor gridLine{192, 192, 192};
    // The sunken border, outside in: top-left outer and inner, bottom-right outer and inner.
    QColor bevelShadow{128, 128, 128}, bevelDark{64, 64, 64};
    QColor bevelLight{255, 255, 255}, bevelFace{212, 208, 200};
    QColor inkPlain{0, 0, 0};           // a letter when no solution is known
    // Right and wrong differ in lightness as well as hue, and a wrong letter's red leans to
    // orange while the right green leans to blue: they stay apart in greyscale and for red-green
    // colour blindness. Both keep 4.5:1 on the paper and 3:1 (large text) on the current cell.
    QColor inkRight{0, 55, 35};
    QColor inkWrong{205, 45, 0};
    // A given (a starting letter or a hint's): a grey cell and a bold letter in this ink.
    QColor gridGivenPaper{226, 226, 226};
    QColor inkGiven{0, 0, 0};

    // Faces: the windows' own, and the options dialog's (a sans face first, then the same).
    QString family = QStringLiteral("Arial");
    QStringList dialogFamilies{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("Arial")};

    // The window face at `px` pixels of the design, times TextScale().
    QFont Font(int px, bool bold = false, bool underline = false) const;
    QFont DialogFont(int px, bool bold = false) const;

    bool dark = false;

    // The paper of the grid's cells: its own, or the palette's base.
    QColor GridPaper(const QPalette& palette) const;

    static Theme Light();
    static Theme Dark();
    // Dark when the palette's window is darker than mid-grey.
    static Theme ForPalette(const QPalette& palette);
    // The theme every widget uses; it follows the application's palette.
    static const Theme& Current();
    // How much larger than the design the texts are: the system font against the 10 pt the
    // windows' pixel sizes were chosen for, never below 1. A larger desktop font grows them all.
    static double TextScale();
    // A length of the design (pixels at 10 pt) at the current text scale.
    static int Scaled(int px);
};

// WCAG 2 relative luminance (0 black .. 1 white) and the contrast ratio of two colours (1..21).
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace quadlex
