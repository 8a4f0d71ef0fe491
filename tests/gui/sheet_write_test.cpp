// Files that export and print write: an existing file stays whole when the new one can't be
// written (a write refused for its size stands in for a full disk, which needs no root), and a
// FIFO or a link to a device is refused, not replaced by a regular file; the window says why.
#include <QFile>
#include <QFileDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "DialogDriver.h"
#include "GuiHarness.h"
#include "TempDir.h"
#include "gui/platform/SheetOutput.h"
#include "paint/SheetFiles.h"

using namespace quadlex;
using namespace quadlex::testing;
namespace fs = std::filesystem;

namespace {

// Writes of more than `bytes` into any file fail with EFBIG while this lives, as a full disk
// fails them with ENOSPC.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
};

const std::string kOld = "%PDF-1.4 the file that was there before\n";

enum class Target { Fifo, DeviceLink, WriteFails };

// The device the links point to. Root may replace /dev/null, and an export that went wrong
// once did: root's links point to a null device of the test's own.
const std::string& NullDevice()
{
    static const TempDir dir;
    static const std::string device = [] {
        if (::geteuid() != 0)
            return std::string("/dev/null");
        const std::string own = dir.Path("null");
        return ::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? own : std::string();
    }();
    return device;
}

// Makes what stands at `path` before the write.
void Prepare(Target target, const std::string& path)
{
    std::error_code ec;
    fs::remove(path, ec);
    switch (target) {
    case Target::Fifo: QCOMPARE(::mkfifo(path.c_str(), 0600), 0); break;
    case Target::DeviceLink: fs::create_symlink(NullDevice(), path); break;
    case Target::WriteFails: {
        QFile f(QString::fromStdString(path));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kOld.data(), static_cast<qint64>(kOld.size()));
        break;
    }
    }
}

// What a refused write says.
std::string Cause(Target target)
{
    switch (target) {
    case Target::Fifo: return "Not a regular file: it is a FIFO (named pipe)";
    case Target::DeviceLink: return "Not a regular file: it is a character device";
    case Target::WriteFails: break;
    }
    return std::strerror(EFBIG);
}

// What stood at `path` is as it was, and nothing is left beside it.
void CheckUntouched(Target target, const std::string& path)
{
    struct stat st {};
    QCOMPARE(::lstat(path.c_str(), &st), 0);
    switch (target) {
    case Target::Fifo: QVERIFY(S_ISFIFO(st.st_mode)); break;
    case Target::DeviceLink:
        QVERIFY(S_ISLNK(st.st_mode));
        QCOMPARE(fs::read_symlink(path).string(), NullDevice());
        break;
    case Target::WriteFails: {
        QFile f(QString::fromStdString(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().toStdString(), kOld);
        break;
    }
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
        ++entries;
    QCOMPARE(entries, 1);
}

PuzzleSheet DefaultSheet()
{
    PuzzleRecord c;
    c.Name = "Default";
    c.Size = 3;
    c.InitialGrid = c.GridLetters = "..B......";
    c.FillLetters = "AAENRTUY";
    c.Solution = "TUBERAANY";
    return SheetOf(c);
}

}  // namespace

class SheetWriteTest : public QObject {
    Q_OBJECT

    TempDir m_home;   // Qt's file dialog keeps its history in the user's settings

private slots:
    void initTestCase()
    {
        qputenv("HOME", m_home.Root().c_str());
        qputenv("XDG_CONFIG_HOME", m_home.Path("config").c_str());
    }

    void aFileThatCantTakeTheSheetIsLeftAsItWas_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("suffix");
        for (const char* suffix : {"pdf", "svg", "png"}) {
            QTest::newRow((std::string("FIFO .") + suffix).c_str()) << int(Target::Fifo) << QString(suffix);
            QTest::newRow((std::string("link to /dev/null .") + suffix).c_str()) << int(Target::DeviceLink) << QString(suffix);
            QTest::newRow((std::string("write fails .") + suffix).c_str()) << int(Target::WriteFails) << QString(suffix);
        }
    }

    void aFileThatCantTakeTheSheetIsLeftAsItWas()
    {
        QFETCH(int, target);
        QFETCH(QString, suffix);
        const Target t = static_cast<Target>(target);
        TempDir out;
        const std::string path = out.Path("sheet." + suffix.toStdString());
        if (t == Target::DeviceLink && NullDevice().empty())
            QSKIP("root here can't make a device node of its own");
        Prepare(t, path);
        if (QTest::currentTestFailed())
            return;
        QString error;
        bool written = false;
        {
            FileSizeLimit limit(t == Target::WriteFails ? 512 : RLIM_INFINITY);
            ::alarm(20);   // a FIFO opened for writing would wait for a reader for ever
            written = WriteSheet(QString::fromStdString(path), DefaultSheet(), true, error);
            ::alarm(0);
        }
        QVERIFY(!written);
        QCOMPARE(error.toStdString(), Cause(t));
        CheckUntouched(t, path);
    }

    // The same through the window's own dialogs, with the cause in the message box.
    void theWindowSaysWhyItsFileWasNotWritten_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("print");   // Print into a file, or Export
        for (const bool print : {false, true}) {
            const char* how = print ? "print" : "export";
            QTest::newRow((std::string("FIFO ") + how).c_str()) << int(Target::Fifo) << print;
            QTest::newRow((std::string("link to /dev/null ") + how).c_str()) << int(Target::DeviceLink) << print;
            QTest::newRow((std::string("write fails ") + how).c_str()) << int(Target::WriteFails) << print;
        }
    }

    void theWindowSaysWhyItsFileWasNotWritten()
    {
        QFETCH(int, target);
        QFETCH(bool, print);
        const Target t = static_cast<Target>(target);
        TempDir out;
        const std::string path = out.Path("sheet.pdf");
        if (t == Target::DeviceLink && NullDevice().empty())
            QSKIP("root here can't make a device node of its own");
        Prepare(t, path);
        if (QTest::currentTestFailed())
            return;
        GuiWindow w;
        w.ShowPlay();
        // Both dialogs ask before they name a file that is there: replace it.
        OnDialog<QMessageBox>([](QMessageBox& box) {
            if (QAbstractButton* yes = box.button(QMessageBox::Yes))
                yes->click();
        });
        bool chosen = false;
        if (print) {
            QPrinter& printer = w.Form->Sheets().Printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(path));
            w.Prompter.Answers.push_back(Answer::Yes);   // the solution on a second page
            OnDialog<QPrintDialog>([&](QPrintDialog& d) {
                chosen = true;
                d.accept();
            });
        } else {
            OnDialog<QFileDialog>([&](QFileDialog& d) { chosen = ChooseFile(d, QString::fromStdString(path)); });
        }
        {
            FileSizeLimit limit(t == Target::WriteFails ? 512 : RLIM_INFINITY);
            ::alarm(30);
            (print ? w.Form->Commands().print : w.Form->Commands().exportSheet)->trigger();
            ::alarm(0);
        }
        QVERIFY(chosen);
        QCOMPARE(w.Prompter.Informs, std::vector<std::string>{"Could not write " + path + "\r" + Cause(t)});
        CheckUntouched(t, path);
    }
};

QTEST_MAIN(SheetWriteTest)
#include "sheet_write_test.moc"
