#pragma once
// Helpers of the windows' layouts: the design's fonts and sizes, captions, labels and buttons for
// a layout, and dialogs placed over their owner.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

class QLabel;
class QPushButton;
class QWidget;

namespace quadlex {

// The window face at a design size in pixels (the theme's, grown with the system font).
QFont WindowFont(int px, bool bold = false, bool underline = false);
// A length of the design, in pixels at 10 pt, grown with the system font.
int Px(int design);
// A help text's CR LF line ends as the memos take them.
QString FromCrLf(const std::string& text);

// A caption as shown: its access-key marker ('&') dropped, "&&" as one '&'.
QString WithoutAccessKey(QString text);

// A plain-text label for a layout, in `colour` when one is given.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  const QColor& colour = QColor());
// Places `dialog` over the middle of `owner`'s window, inside the screen's free area. Qt does
// this only for a dialog's first showing; the window may have moved since.
void CentreOver(QWidget* dialog, const QWidget* owner);
// The same, at the side of `owner`'s window that `where` names (Qt::AlignRight: its right edge),
// so that a dialog beside the play can leave the grid in view.
void PlaceOver(QWidget* dialog, const QWidget* owner, Qt::Alignment where);
// Asks the layout to keep `widget` at least the design's size (pixels at 10 pt, scaled; 0 leaves
// that side to the widget), and never below what its own text needs: a layout short of room
// squeezes its items down to their minimum, before a scroll area scrolls.
void DesignMinimum(QWidget* widget, int width, int height = 0);
// A push button for a layout, at least `designWidth` pixels of the design wide.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int designWidth);

}  // namespace quadlex
