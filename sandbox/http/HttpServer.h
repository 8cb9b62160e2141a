#pragma once

#include "sandbox/http/Exchange.h"

#include <QAbstractHttpServer>

namespace sandbox {

/// Hands every request on 127.0.0.1 to one function, which may answer late or not at all.
class HttpServer : public QAbstractHttpServer
{
public:
    using Handler = std::function<void(const Request &, Reply)>;

    /// Port 0 takes a free one.
    HttpServer(quint16 port, Handler handler);

    bool isListening() const { return m_port != 0; }
    /// Without a closing slash.
    QString address() const;

private:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

    Handler m_handler;
    quint16 m_port;
};

} // namespace sandbox
