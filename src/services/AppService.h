#pragma once

#include "channel/ChannelInfo.h"
#include "platform/rtmp/RtmpConnection.h"

/// The connection to the application server, which turns its failures into service faults.
class AppConnection : public RtmpConnection
{
    Q_OBJECT

public:
    AppConnection();

signals:
    void appNcSuccess();

private:
    void statusHandler(const QString &code);

    bool m_hasNetworkChanged = false;
};

/// The application server: who is logged in, and which channels are on air.
struct AppService {
    static void reset();

    /// The one connection of the run, made on first use.
    static AppConnection &getApp();
    static void connect();
    static void close();

    static void setLogin(Responder responder, const QString &id, const QString &sessKey = {});
    static void setLogout(Responder responder, const QString &id);
    /// Leaves the record as it was sent: marked, with its title and greeting in Base64.
    static void createChannel(Responder responder, ChannelInfo &channel);
    /// Sends nothing, and answers nothing, unless the connection is up.
    static void getChannelList(Responder responder);
};
