#pragma once
// Small controls of the windows that Qt has no exact counterpart for: the page control's flat
// tab bar with its own highlight, a label that acts on a click (the banner, the STOP panel), a
// radio group item that takes a click on its whole row, a button whose caption wraps over
// several lines, and the letters box that forces upper case and reports its key strokes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <string>

namespace quadlex {

// The window face at a design size in pixels (the theme's, grown with the system font).
QFont WindowFont(int px, bool bold = false, bool underline = false);
// A length of the design, in pixels at 10 pt, grown with the system font.
int Px(int design);
// A help text's CR LF line ends as the memos take them.
QString FromCrLf(const std::string& text);

// A caption as shown: its access-key marker ('&') dropped, "&&" as one '&'.
QString WithoutAccessKey(QString text);

// Tabs drawn as flat buttons. The highlighted tab is set by the window after each switch
// (PageControl1Change), independent of Qt's own notion of the current tab.
class FlatTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit FlatTabBar(QWidget* parent = nullptr);
    void setHighlighted(int index);
    int highlighted() const { return m_highlighted; }
    static QColor highlightColor();

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_highlighted = -1;
};

// The page control: a tab widget whose tabs are a FlatTabBar.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
    FlatTabBar* flatTabBar() const { return m_bar; }

private:
    FlatTabBar* m_bar;
};

// A label that reports a left click: the bottom banner and the STOP panel.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// An item of a radio group that answers a click anywhere on its row, not only on its text.
class GroupItem : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A push button whose caption is word-wrapped inside the button ("Let the program solve the
// current puzzle" on a 193 × 81 button). It asks for the design's size at least, and for the
// height its wrapped caption needs at that width.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Where the caption is drawn inside a button of `size`.
    static QRect CaptionRect(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The "Available Letters" box: typed letters become upper case; every key press is reported
// before the box takes the key (which it takes only when OnKeyDown returns true), every release
// after it, with the box's text. A text too wide for the box at its font's size is shown
// smaller, so a whole pool (25 letters) stays in view.
class LettersEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LettersEdit(QWidget* parent = nullptr);
    std::function<bool()> OnKeyDown;
    std::function<void(const QString&)> OnKeyUp;

    // The width the text may take without scrolling inside the box.
    int TextRoom() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Undo and redo are the window's (the player's moves), not the box's own editing history.
    static bool IsUndoKey(const QKeyEvent& event);
    void forceUpperCase(const QString& text);
    void fitText();

    QFont m_designFont;      // the font the window gave the box
    bool m_fitting = false;  // the font is being changed by fitText, not by the window
};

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
