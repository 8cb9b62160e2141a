#include "platform/rtmp/RtmpConnection.h"

#include "platform/rtmp/RtmpAttempt.h"
#include "platform/rtmp/RtmpStatus.h"

namespace {

QList<RtmpConnection *> &allConnections()
{
    static QList<RtmpConnection *> connections;
    return connections;
}

} // namespace

RtmpConnection::RtmpConnection(QObject *parent)
    : QObject(parent)
{
    allConnections().append(this);
}

RtmpConnection::~RtmpConnection()
{
    allConnections().removeOne(this);
}

void RtmpConnection::connectTo(const QString &address, std::vector<Value> arguments)
{
    if (isConnected())
        close();
    if (m_next || (m_current && !m_current->isClosing()))
        return;

    auto *attempt = new RtmpAttempt(address, std::move(arguments), this);
    if (m_current)
        m_next = attempt;
    else
        start(attempt);
}

void RtmpConnection::close()
{
    if (m_next)
        std::exchange(m_next, nullptr)->close();
    if (m_current)
        m_current->close();
}

bool RtmpConnection::isConnected() const
{
    return m_current && m_current->isConnected();
}

bool RtmpConnection::isOpen() const
{
    return m_current != nullptr;
}

void RtmpConnection::call(const QString &method, std::vector<Value> arguments, Responder responder)
{
    if (RtmpAttempt *attempt = usableAttempt())
        attempt->call(method, std::move(arguments), std::move(responder));
    else
        RtmpAttempt::refuse(this, responder);
}

void RtmpConnection::announceNetworkChange()
{
    for (const RtmpConnection *connection : std::as_const(allConnections())) {
        if (!connection->isConnected())
            continue;
        RtmpAttempt *attempt = connection->m_current;
        const auto report = [attempt] { emit attempt->statusReported(RtmpStatus::networkChange); };
        QMetaObject::invokeMethod(attempt, report, Qt::QueuedConnection);
    }
}

RtmpAttempt *RtmpConnection::usableAttempt() const
{
    return m_current && !m_current->isClosing() ? m_current : m_next;
}

void RtmpConnection::start(RtmpAttempt *attempt)
{
    m_current = attempt;
    connect(attempt, &RtmpAttempt::statusReported, this, &RtmpConnection::statusReported);
    connect(attempt, &RtmpAttempt::finished, this, &RtmpConnection::finish);
    attempt->start();
}

void RtmpConnection::finish(const QString &code)
{
    std::exchange(m_current, nullptr)->disconnect(this);
    if (m_next)
        start(std::exchange(m_next, nullptr));
    emit statusReported(code);
}
