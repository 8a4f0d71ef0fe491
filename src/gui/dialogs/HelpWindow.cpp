#include "gui/dialogs/HelpWindow.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "gui/platform/WindowPlacing.h"
#include "gui/widgets/WidgetHelpers.h"

namespace quadlex {

namespace {

// The guide's screenshots are as wide as the main window; here they shrink to the width of their
// paragraph, and again whenever the window's width changes, so that the page reads without
// scrolling sideways.
class GuideBrowser : public QTextBrowser {
public:
    explicit GuideBrowser(QWidget* parent) : QTextBrowser(parent)
    {
        // The fitting edits the pictures' sizes: nothing for an undo to take back.
        document()->setUndoRedoEnabled(false);
        // After the layout has taken the new width.
        m_refit.setSingleShot(true);
        m_refit.setInterval(0);
        connect(&m_refit, &QTimer::timeout, this, &GuideBrowser::FitPictures);
        connect(this, &QTextBrowser::sourceChanged, this, &GuideBrowser::SingleSpacePictures);
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource || loaded.typeId() != QMetaType::QByteArray)
            return loaded;
        const QImage image = QImage::fromData(loaded.toByteArray());
        if (image.isNull())
            return loaded;
        m_pictures.insert(name, image);
        return Fitted(image, BlockShowing(name));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QTextBrowser::resizeEvent(event);
        if (!m_pictures.isEmpty())
            m_refit.start();
    }

private:
    struct Picture {
        int position;
        QTextImageFormat format;
        QUrl url;
        QImage image;
    };

    // Sizes every loaded picture to its paragraph's width, in the document (so that the layout
    // makes room for that size) and in the image drawn (at its own size, so it stays sharp).
    void FitPictures()
    {
        const QUrl base = document()->baseUrl();
        std::vector<Picture> changes;   // gathered first: a change of format splits fragments
        ForEachPicture([&](const QTextBlock& b, const QTextFragment& f) {
            QTextImageFormat format = f.charFormat().toImageFormat();
            const QUrl url = base.resolved(QUrl(format.name()));
            const auto picture = m_pictures.constFind(url);
            if (picture == m_pictures.cend())
                return true;   // not loaded yet: it is fitted when it is
            const QImage image = Fitted(*picture, b);
            if (format.hasProperty(QTextFormat::ImageWidth) && qRound(format.width()) == image.width())
                return true;
            format.setWidth(image.width());
            format.setHeight(image.height());
            changes.push_back({f.position(), format, url, image});
            return true;
        });
        for (const Picture& p : changes) {
            document()->addResource(QTextDocument::ImageResource, p.url, p.image);
            QTextCursor cursor(document());
            cursor.setPosition(p.position);
            cursor.setPosition(p.position + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(p.format);
        }
    }

    // A picture's paragraph without the page's line spacing, which Qt gives its one line too:
    // a line height of 145 % left half a picture's height blank below it.
    void SingleSpacePictures()
    {
        std::vector<int> paragraphs;
        ForEachPicture([&](const QTextBlock& b, const QTextFragment&) {
            if (paragraphs.empty() || paragraphs.back() != b.position())
                paragraphs.push_back(b.position());
            return true;
        });
        QTextBlockFormat single;
        single.setLineHeight(0, QTextBlockFormat::SingleHeight);
        for (int position : paragraphs) {
            QTextCursor cursor(document());
            cursor.setPosition(position);
            cursor.mergeBlockFormat(single);
        }
    }

    QImage Fitted(const QImage& image, const QTextBlock& paragraph) const
    {
        qreal side = 2 * document()->documentMargin();
        if (paragraph.isValid()) {
            const QTextBlockFormat f = paragraph.blockFormat();
            side += f.leftMargin() + f.rightMargin() + f.textIndent();
        }
        const int room = std::max(320, static_cast<int>(viewport()->width() - side) - 2);
        return image.width() <= room ? image : image.scaledToWidth(room, Qt::SmoothTransformation);
    }

    // The paragraph of the picture that the document asks for as `name`: the address the
    // page's name resolves to from its folder (known before the browser's source is set).
    QTextBlock BlockShowing(const QUrl& name) const
    {
        const QUrl base = document()->baseUrl();
        const QUrl wanted = base.resolved(name);
        QTextBlock found;
        ForEachPicture([&](const QTextBlock& b, const QTextFragment& f) {
            if (base.resolved(QUrl(f.charFormat().toImageFormat().name())) != wanted)
                return true;
            found = b;
            return false;
        });
        return found;
    }

    // Calls `visit` with each picture of the document and its paragraph, in order, until it
    // returns false.
    template <typename Visit>
    void ForEachPicture(Visit visit) const
    {
        for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat() && !visit(b, it.fragment()))
                    return;
    }

    QHash<QUrl, QImage> m_pictures;   // as loaded, by the address the document asked for
    QTimer m_refit;
};

QToolButton* MakeToolButton(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(WithoutAccessKey(text));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

bool DesktopEntryOpensWebPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    static const QStringList kTypes = {"text/html", "x-scheme-handler/http", "x-scheme-handler/https"};
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.startsWith("MimeType="))
            continue;
        for (const QByteArray& type : line.mid(9).split(';'))
            if (kTypes.contains(QString::fromUtf8(type)))
                return true;
    }
    return false;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), m_browser(new GuideBrowser(this))
{
    setObjectName("HelpWindow");
    setWindowTitle(tr("Quadlex user guide"));
    m_browser->setObjectName("HelpBrowser");
    // A web address in the guide goes to the desktop's browser; the guide's own links stay here.
    m_browser->setOpenExternalLinks(true);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_back = MakeToolButton(this, "HelpBack", tr("&Back"), QStyle::SP_ArrowBack);
    m_forward = MakeToolButton(this, "HelpForward", tr("&Forward"), QStyle::SP_ArrowForward);
    // Every binding of the platform (Alt+Left, the Back key, ...), not only the first.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, m_back, &QToolButton::click);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, m_forward, &QToolButton::click);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    // A followed link leaves no focus frame on itself: the history would bring the reader back
    // to the link, not to where it led.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        if (m_browser->textCursor().hasSelection())
            m_browser->setTextCursor(m_browser->cursorForPosition(QPoint(0, 0)));
    });
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch(1);
    BuildFindBar(bar);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only where a browser would open it: elsewhere the button would do nothing.
    if (BrowserAvailable()) {
        m_openInBrowser = buttons->addButton(tr("Open in &browser"), QDialogButtonBox::ActionRole);
        m_openInBrowser->setObjectName("HelpOpenInBrowser");
        connect(m_openInBrowser, &QPushButton::clicked, this,
                [this] { QDesktopServices::openUrl(m_browser->source()); });
    }
    // Enter belongs to the find field: no button of the window is its default.
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    layout->addWidget(buttons);
    resize(QSize(Px(820), Px(760)));
}

void HelpWindow::BuildFindBar(QLayout* bar)
{
    m_find = new QLineEdit(this);
    m_find->setObjectName("HelpFind");
    m_find->setPlaceholderText(tr("Find in the guide"));
    m_find->setAccessibleName(tr("Find in the guide"));
    m_find->setClearButtonEnabled(true);
    m_find->setMinimumWidth(Px(220));
    auto* previous = MakeToolButton(this, "HelpFindPrevious", tr("&Previous"), QStyle::SP_ArrowUp);
    auto* next = MakeToolButton(this, "HelpFindNext", tr("&Next"), QStyle::SP_ArrowDown);
    m_findStatus = new QLabel(this);
    m_findStatus->setObjectName("HelpFindStatus");
    connect(m_find, &QLineEdit::returnPressed, this, [this] { Find(false); });
    connect(next, &QToolButton::clicked, this, [this] { Find(false); });
    connect(previous, &QToolButton::clicked, this, [this] { Find(true); });
    // Typing finds as it goes, from where the last match began.
    connect(m_find, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = m_browser->textCursor();
        cursor.setPosition(cursor.selectionStart());
        m_browser->setTextCursor(cursor);
        Find(false);
    });
    auto* focusFind = new QShortcut(QKeySequence::Find, this);
    connect(focusFind, &QShortcut::activated, this, [this] {
        m_find->setFocus();
        m_find->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, [this] { Find(false); });
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this, [this] { Find(true); });
    auto* shiftReturn = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return), m_find);
    shiftReturn->setContext(Qt::WidgetShortcut);
    connect(shiftReturn, &QShortcut::activated, this, [this] { Find(true); });
    for (QWidget* w : std::initializer_list<QWidget*>{m_find, previous, next, m_findStatus})
        bar->addWidget(w);
}

void HelpWindow::Find(bool backward)
{
    const QString text = m_find->text();
    const bool found = text.isEmpty() || FindText(text, backward);
    m_findStatus->setText(found ? QString() : tr("Not found"));
}

bool HelpWindow::FindText(const QString& text, bool backward)
{
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_browser->find(text, flags))
        return true;
    const QTextCursor before = m_browser->textCursor();
    QTextCursor wrapped = before;
    wrapped.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    m_browser->setTextCursor(wrapped);
    if (m_browser->find(text, flags))
        return true;
    m_browser->setTextCursor(before);
    return false;
}

void HelpWindow::ShowGuide(const QUrl& guide)
{
    if (guide.isLocalFile() && QFileInfo(guide.toLocalFile()).isFile()) {
        m_browser->setSource(guide);
        return;
    }
    m_browser->setHtml("<h2>" + tr("Quadlex user guide") + "</h2><p>" +
                       tr("The user guide is not there: %1 is missing.")
                           .arg(guide.toDisplayString(QUrl::PreferLocalFile).toHtmlEscaped()) +
                       "</p>");
}

HelpWindow* HelpWindow::Open(QWidget* owner, const QUrl& guide)
{
    auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    const bool made = !help;
    if (made) {
        help = new HelpWindow(owner);
        if (const QScreen* screen = owner->screen())
            help->resize(help->size().boundedTo(screen->availableGeometry().size() - FrameOf(*help)));
        CentreOver(help, owner);
    }
    // Shown first, so that the pictures are fitted to the text's real width.
    help->show();
    // The page stays where the reader left it when the same guide is asked for again.
    if (made || help->m_browser->source().adjusted(QUrl::RemoveFragment) != guide)
        help->ShowGuide(guide);
    help->raise();
    help->activateWindow();
    return help;
}

bool HelpWindow::BrowserAvailable()
{
    for (const char* variable : {"BROWSER", "DEFAULT_BROWSER"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    // xdg-open opens a page in the application the desktop names for it; without one, nothing.
    if (QStandardPaths::findExecutable("xdg-open").isEmpty())
        return false;
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator it(dir, {"*.desktop"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (DesktopEntryOpensWebPages(it.next()))
                return true;
    }
    return false;
}

}  // namespace quadlex
