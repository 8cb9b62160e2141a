#pragma once

#include "channel/ChannelInfo.h"
#include "platform/core/Timer.h"
#include "platform/rtmp/RtmpConnection.h"

/// The connection to the application server, which turns its failures into service faults. A server that
/// ends each connection before it has answered anything is asked again ever more slowly.
class AppConnection : public RtmpConnection
{
    Q_OBJECT

public:
    AppConnection();

    /// At once, or when the pause that the connections that died young call for has passed. Does nothing
    /// while such a pause runs.
    void connectAfterPause(const QString &address);
    void stopPause() { m_pause.stop(); }
    /// The same call, whose answer also shows that the connection works.
    void callNoting(const QString &method, std::vector<Value> arguments, Responder responder);

signals:
    void appNcSuccess();

private:
    void statusHandler(const QString &code);
    Milliseconds pauseBeforeNext() const;

    bool m_hasNetworkChanged = false;
    /// The current connection, or the last one, has answered a call.
    bool m_hasAnswered = false;
    /// The connections in a row that ended without an answer.
    int m_shortLives = 0;
    QString m_address;
    Timer m_pause{[this] { connectTo(m_address); }};
};

/// The application server: who is logged in, and which channels are on air.
struct AppService {
    static void reset();

    /// The one connection of the run, made on first use.
    static AppConnection &getApp();
    /// After a pause when the connections before have ended before they answered anything.
    static void connect();
    static void close();

    static void setLogin(Responder responder, const QString &id, const QString &sessKey = {});
    static void setLogout(Responder responder, const QString &id);
    /// Leaves the record as it was sent: marked, with its title and greeting in Base64.
    static void createChannel(Responder responder, ChannelInfo &channel);
    /// Waits for a connect under way; on a connection that is down it gets its fault.
    static void getChannelList(Responder responder);
};
