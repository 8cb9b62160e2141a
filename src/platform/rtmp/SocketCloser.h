#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Timer.h"

class QTcpSocket;

/// Sees a socket's last bytes out, for a second at most, and then deletes the socket and itself.
class SocketCloser : public QObject
{
    Q_OBJECT

public:
    /// `done` is called once, when all is handed to the system or given up; that may be at once.
    static void close(QTcpSocket *socket, Callback<> done);

private:
    SocketCloser(QTcpSocket *socket, Callback<> done);

    void shutDownWhenSent();
    void finish();

    QTcpSocket *m_socket;
    Callback<> m_done;
    Timer m_deadline{[this] { finish(); }};
};
