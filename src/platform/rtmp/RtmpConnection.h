#pragma once

#include "platform/rtmp/Responder.h"

class RtmpAttempt;

/// A client's connection to an RTMP server, with remote calls. It can connect again after it has closed.
/// Signals and callbacks always come from the event loop, never from inside a call on this object.
class RtmpConnection : public QObject
{
    Q_OBJECT

public:
    explicit RtmpConnection(QObject *parent = nullptr);
    /// Reports nothing more; what is queued still goes out, for a second at most.
    ~RtmpConnection() override;

    /// Ends in "Connect.Success", in "Connect.Failed", or in "Connect.Rejected" and "Connect.Closed".
    /// Does nothing while a connect is under way. While a close is under way it waits for that to be
    /// reported; a connected connection is closed first.
    void connectTo(const QString &address, std::vector<Value> arguments = {});
    /// Sends what is queued, for a second at most, then reports "Connect.Closed" once. That goes for a
    /// connect under way too; a connection that is already down reports nothing.
    void close();

    bool isConnected() const;
    /// Connecting, connected or closing: `close()` will be followed by "Connect.Closed".
    bool isOpen() const;

    /// Calls made while connecting go out in order on success. One made on a closed or closing connection
    /// gets its fault, and so does one that has no answer after 30 seconds.
    void call(const QString &method, std::vector<Value> arguments, Responder responder = {});

    /// Makes every connected connection report "Connect.NetworkChange".
    static void announceNetworkChange();

signals:
    /// Every status code of the connection, the server's own included.
    void statusReported(const QString &code);

private:
    friend class RemoteSharedObject;
    friend class RtmpStream;

    /// The one that is connected or will connect, if any.
    RtmpAttempt *usableAttempt() const;
    void start(RtmpAttempt *attempt);
    void finish(const QString &code);

    RtmpAttempt *m_current = nullptr;
    /// Waits for the current one to finish closing.
    RtmpAttempt *m_next = nullptr;
};
