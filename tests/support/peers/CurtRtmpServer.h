#pragma once

#include <QTcpServer>

/// An RTMP server on a free port of 127.0.0.1 that grants every connect and then ends the connection
/// before it is of any use: it closes it, or sends what no client can read.
class CurtRtmpServer : public QObject
{
    Q_OBJECT

public:
    enum class Ending {
        /// Closes right after the grant.
        close,
        /// Follows the grant with a chunk that continues a message that never began.
        malformedChunk,
        /// Follows the grant with the header of a chunk of 16 MB.
        hugeChunkHeader,
    };

    explicit CurtRtmpServer(Ending ending);

    /// "rtmp://127.0.0.1:PORT/app"
    QString address() const;
    int grantedCount() const { return m_grantedCount; }

private:
    void accept(QTcpSocket *socket);

    QTcpServer m_listener;
    const Ending m_ending;
    int m_grantedCount = 0;
};
