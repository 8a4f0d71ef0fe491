// One window per kept game: a second start hands over to the running window, which comes to
// the front, and ends; a window of another kept game (a portable copy elsewhere) runs on its
// own; a socket that a crashed window left never blocks a start. The unit in this process (the
// later start in a thread of its own, as the running window must go on handling events), then
// the real program started three times.
#include <QFile>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "TempDir.h"
#include "gui/platform/SingleInstance.h"

using namespace quadlex;
using namespace quadlex::testing;
namespace fs = std::filesystem;

namespace {

// A later start, as another program would make it: Claim() in a thread of its own while this
// one handles the running window's events.
SingleInstance::Start StartElsewhere(const std::string& keptFile, const QByteArray& token = {})
{
    std::atomic<bool> done{false};
    SingleInstance::Start start = SingleInstance::Start::Run;
    std::thread later([&] {
        if (!token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token);
        SingleInstance other(keptFile);
        start = other.Claim(5000);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        done = true;
    });
    for (int i = 0; i < 1000 && !done; ++i)
        QTest::qWait(10);
    later.join();
    return start;
}

// What a window that was killed leaves: a socket file that nobody listens at.
bool LeaveDeadSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && fs::exists(name.toStdString());
}

}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    TempDir m_runtime;   // the user's runtime folder, where the sockets go
    TempDir m_games;

private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", m_runtime.Root().c_str()); }

    void aSecondStartHandsOverAndTheWindowIsRaised()
    {
        const std::string kept = m_games.Path("a/Resume.ini");   // its folder not made yet
        SingleInstance running(kept);
        QStringList raised;
        running.onRaise = [&raised](const QString& token) { raised << token; };
        QCOMPARE(running.Claim(), SingleInstance::Start::Run);
        QVERIFY(QString(SingleInstance::SocketPath(kept)).startsWith(m_runtime.Root().c_str()));

        QCOMPARE(StartElsewhere(kept), SingleInstance::Start::HandedOver);
        QCOMPARE(raised, QStringList{""});
        QCOMPARE(StartElsewhere(kept, "token-1"), SingleInstance::Start::HandedOver);
        QCOMPARE(raised, QStringList({"", "token-1"}));

        // Another name of the same file: its folder reached through a link.
        fs::create_directories(m_games.Path("a"));
        fs::create_directory_symlink(m_games.Path("a"), m_games.Path("link"));
        QCOMPARE(StartElsewhere(m_games.Path("link/Resume.ini")), SingleInstance::Start::HandedOver);
        QCOMPARE(raised.size(), 3);
    }

    void anotherKeptGameRunsOnItsOwn()
    {
        SingleInstance running(m_games.Path("one/Resume.ini"));
        int raised = 0;
        running.onRaise = [&raised](const QString&) { ++raised; };
        QCOMPARE(running.Claim(), SingleInstance::Start::Run);
        SingleInstance portable(m_games.Path("two/Resume.ini"));
        QCOMPARE(portable.Claim(), SingleInstance::Start::Run);
        QCOMPARE(raised, 0);
    }

    void aSocketLeftByACrashDoesNotBlockAStart()
    {
        const std::string kept = m_games.Path("crashed/Resume.ini");
        QVERIFY(LeaveDeadSocket(SingleInstance::SocketPath(kept)));
        SingleInstance running(kept);
        int raised = 0;
        running.onRaise = [&raised](const QString&) { ++raised; };
        QCOMPARE(running.Claim(1000), SingleInstance::Start::Run);
        QCOMPARE(StartElsewhere(kept), SingleInstance::Start::HandedOver);   // it listens there now
        QCOMPARE(raised, 1);
    }

    // The program itself, from a portable copy: a second start ends at once with status 0 and
    // leaves the first running; after the first is killed, a start runs again; a copy
    // elsewhere runs beside it.
    void theProgramRunsOncePerKeptGame()
    {
        const QString program = qEnvironmentVariable("QUADLEX_PROGRAM");
        if (program.isEmpty())
            QSKIP("QUADLEX_PROGRAM names no program");
        auto copy = [&](const std::string& folder) {
            fs::create_directories(m_games.Path(folder));
            for (const char* file : {"General.Dic", "Full.Dic"})
                fs::copy_file(fs::path(program.toStdString()).parent_path() / file, m_games.Path(folder + "/" + file));
            fs::copy_file(program.toStdString(), m_games.Path(folder + "/quadlex"));
            m_games.Write(folder + "/portable.txt", "kept here\n");
            return QString::fromStdString(m_games.Path(folder + "/quadlex"));
        };
        const QString first = copy("copy1"), other = copy("copy2");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", m_games.Root().c_str());
        auto start = [&](QProcess& p, const QString& path) {
            p.setProcessEnvironment(env);
            p.start(path, {});
            return p.waitForStarted(5000);
        };
        const QString socket = SingleInstance::SocketPath(m_games.Path("copy1/Resume.ini"));
        QProcess running;
        QVERIFY(start(running, first));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 10000);

        QProcess second;
        QVERIFY(start(second, first));
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(running.state(), QProcess::Running);

        QProcess beside;
        QVERIFY(start(beside, other));
        QVERIFY(!beside.waitForFinished(1500));   // still running: a game of its own
        beside.kill();
        beside.waitForFinished();

        running.kill();   // as a crash ends it: the socket stays behind
        running.waitForFinished();
        QVERIFY(QFile::exists(socket));
        QProcess after;
        QVERIFY(start(after, first));
        QVERIFY(!after.waitForFinished(1500));
        after.kill();
        after.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
