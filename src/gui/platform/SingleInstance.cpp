#include "gui/platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <unistd.h>

namespace quadlex {

namespace {

constexpr char kRaise[] = "raise";
constexpr char kDone[] = "ok\n";

// The kept-game file with every link on its way resolved, as far as its folders exist: two
// names of one file (a link to the program's folder) meet at one socket, whether or not the
// file has been written yet.
QString CanonicalPath(const std::string& file)
{
    QString rest;
    QFileInfo at(QDir::cleanPath(QFileInfo(QString::fromStdString(file)).absoluteFilePath()));
    while (!at.exists() && !at.isRoot()) {
        rest = "/" + at.fileName() + rest;
        at.setFile(at.absolutePath());
    }
    const QString found = at.canonicalFilePath();
    return (found.isEmpty() ? at.absoluteFilePath() : found) + rest;
}

QString RuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return runtime;
    return QDir::tempPath();
}

}  // namespace

SingleInstance::SingleInstance(const std::string& keptFile, QObject* parent)
    : QObject(parent), m_path(SocketPath(keptFile))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(socket); });
            if (socket->canReadLine())
                Answer(socket);
        }
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPath(const std::string& keptFile)
{
    const QByteArray hash =
        QCryptographicHash::hash(CanonicalPath(keptFile).toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QString folder = RuntimeFolder();
    // The temporary folder is everyone's: the user's id keeps two users' windows apart.
    const QString owner = folder == QDir::tempPath() ? QString::number(::getuid()) + "-" : QString();
    return folder + "/quadlex-" + owner + QString::fromLatin1(hash);
}

SingleInstance::Start SingleInstance::Claim(int timeoutMs)
{
    // Two starts at once must not both find no window and both listen: the one that waits
    // for the lock finds the other's socket.
    QLockFile lock(m_path + ".lock");
    lock.tryLock(timeoutMs);   // without it after all that time, start rather than wait for ever

    QLocalSocket peer;
    peer.connectToServer(m_path);
    if (peer.waitForConnected(timeoutMs)) {
        const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
        peer.write(QByteArray(kRaise) + (token.isEmpty() ? "" : " " + token) + "\n");
        // A window that doesn't answer is still running; a second one would still lose a game.
        if (peer.waitForBytesWritten(timeoutMs))
            peer.waitForReadyRead(timeoutMs);
        return Start::HandedOver;
    }
    // Nobody answers at the socket: a window that crashed left it.
    QLocalServer::removeServer(m_path);
    if (!m_server.listen(m_path))
        qWarning("Quadlex: later starts can't find this window (%s): %s", qPrintable(m_path),
                 qPrintable(m_server.errorString()));
    return Start::Run;
}

void SingleInstance::Answer(QLocalSocket* socket)
{
    if (!socket->canReadLine())
        return;
    const QByteArray line = socket->readLine(4096).trimmed();
    if (line == kRaise || line.startsWith(QByteArray(kRaise) + ' ')) {
        if (onRaise)
            onRaise(QString::fromUtf8(line.mid(sizeof kRaise).trimmed()));
        socket->write(kDone);
    }
    socket->disconnectFromServer();
}

}  // namespace quadlex
