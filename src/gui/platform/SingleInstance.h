#pragma once
// SingleInstance: one running window per kept game. Two windows that keep the same game would
// each write it at close, and the last would drop the other's without a word; so a second
// start hands over to the window that runs, which comes to the front, and ends, as desktop
// programs do. The instances meet at a local socket named after the kept-game file, so a
// portable copy elsewhere, with its own kept game, runs on its own. A socket that a crashed
// window left behind is taken over; a start that can't tell (no socket can be made, a lock
// that never comes) runs rather than refuse.
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <string>

namespace quadlex {

class SingleInstance : public QObject {
public:
    // For the game kept in `keptFile` (which need not exist yet).
    explicit SingleInstance(const std::string& keptFile, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Start { Run, HandedOver };
    // Run: no window runs for this kept game; this one listens for later starts from now on.
    // HandedOver: one runs and was asked to come to the front; this start should end. Waits
    // at most `timeoutMs` for the lock and for the running window's answer.
    Start Claim(int timeoutMs = 5000);

    // Called in the running window when a later start asks for it, with the desktop's
    // activation token of that start (empty when it had none).
    std::function<void(const QString& activationToken)> onRaise;

    // The socket's path: in the user's private runtime folder when the desktop names one, else
    // in the temporary folder under the user's id.
    static QString SocketPath(const std::string& keptFile);

private:
    void Answer(class QLocalSocket* socket);

    QString m_path;
    QLocalServer m_server;
};

}  // namespace quadlex
