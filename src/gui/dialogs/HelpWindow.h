#pragma once
// HelpWindow: the user guide inside the program, so that help works on a system without a web
// browser: the shipped HTML page with its pictures, back and forward along the links followed,
// a find bar, and "Open in browser" where the desktop has a browser to open the page in. Not
// modal; one per main window, made on first use and raised again after that.
#include <QDialog>
#include <QUrl>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;

namespace quadlex {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The help window of `owner` (made on first use) showing `guide`, a local file, in front.
    static HelpWindow* Open(QWidget* owner, const QUrl& guide);
    // Whether the desktop can open a web page: a browser named by $BROWSER, or xdg-open with an
    // application that takes HTML pages or web addresses.
    static bool BrowserAvailable();

    // Shows `guide` from its top; a missing file is said in the window.
    void ShowGuide(const QUrl& guide);
    // Selects the next match of `text` after the cursor (or before it, `backward`), going round
    // the page's end; false when the page holds none.
    bool FindText(const QString& text, bool backward = false);

    QTextBrowser* Browser() const { return m_browser; }

private:
    void BuildFindBar(QLayout* layout);
    void Find(bool backward);

    QTextBrowser* m_browser;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QPushButton* m_openInBrowser = nullptr;
    QLineEdit* m_find = nullptr;
    QLabel* m_findStatus = nullptr;
};

}  // namespace quadlex
