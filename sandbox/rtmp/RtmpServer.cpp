/*
 * Listens on the loopback address, wraps each socket in a Peer and decides on its connect call,
 * either by the set refusal or by the admission function. A peer is listed from the moment its
 * socket is accepted, but peers() shows it only while it is connected. Connects and later calls
 * are both remembered in one bounded list, and the later ones are also passed on as a signal.
 */
#include "sandbox/rtmp/RtmpServer.h"

namespace sandbox {
namespace {

constexpr size_t maxRememberedCalls = 4096;

} // namespace

RtmpServer::RtmpServer(const QString &app, QObject *parent)
    : QObject(parent)
    , m_app(app)
{
    connect(&m_listener, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the loop takes them until none
        // is left.
        while (QTcpSocket *socket = m_listener.nextPendingConnection())
            accept(socket);
    });
    if (!m_listener.listen(QHostAddress::LocalHost))
        qFatal("The sandbox cannot listen: %s", qUtf8Printable(m_listener.errorString()));
}

RtmpServer::~RtmpServer()
{
    // Deleted here, while the list still exists, and not by QObject's own destructor, which runs
    // after the members are gone.
    qDeleteAll(m_peers);
}

QString RtmpServer::address() const
{
    return QString("rtmp://127.0.0.1:%1/%2").arg(m_listener.serverPort()).arg(m_app);
}

QList<Peer *> RtmpServer::peers() const
{
    QList<Peer *> connected;
    std::ranges::copy_if(m_peers, std::back_inserter(connected), &Peer::isConnected);
    return connected;
}

std::vector<Call> RtmpServer::calls(const QString &name) const
{
    std::vector<Call> named;
    std::ranges::copy_if(m_calls, std::back_inserter(named),
                         [&name](const Call &call) { return call.name == name; });
    return named;
}

QStringList RtmpServer::callNames() const
{
    QStringList names;
    std::ranges::transform(m_calls, std::back_inserter(names), &Call::name);
    return names;
}

void RtmpServer::cutAll()
{
    std::ranges::for_each(m_peers, &Peer::cut);
}

void RtmpServer::accept(QTcpSocket *socket)
{
    auto *peer = new Peer(socket, this);
    peer->setStalled(m_isStalled);
    m_peers.append(peer);
    connect(peer, &Peer::connectRequested, this, &RtmpServer::answerConnect);
    // Connected before the handler in answerConnect(), and Qt runs handlers in the order of their
    // connection. So the peer has left the list when peerGone() is emitted.
    connect(peer, &Peer::gone, this, [this, peer] { m_peers.removeOne(peer); });
    connect(peer, &Peer::callReceived, this, [this](const Call &call) {
        remember(call);
        emit callReceived(call);
    });
}

void RtmpServer::answerConnect(const Call &call)
{
    // Remembered before the decision, so that refused connects are listed too.
    remember(call);
    Peer *peer = call.peer;
    if (m_refusal == Refusal::HangUp) {
        peer->cut();
    } else if (m_refusal == Refusal::Reject || (m_admits && !m_admits(*peer))) {
        peer->reject();
    } else {
        peer->admit();
        // Connected only on admission, so a refused client causes no peerGone().
        connect(peer, &Peer::gone, this, [this, peer] { emit peerGone(peer); });
        emit peerConnected(peer);
    }
}

void RtmpServer::remember(const Call &call)
{
    // With 4096 calls held, the oldest makes room for the new one.
    if (m_calls.size() == maxRememberedCalls)
        m_calls.pop_front();
    // A copy, as the receivers of the call may change its records.
    m_calls.emplace_back(call).arguments = Value::list(call.arguments).clone().values();
}

void RtmpServer::setStalled(bool isStalled)
{
    m_isStalled = isStalled;
    for (Peer *peer : std::as_const(m_peers))
        peer->setStalled(isStalled);
}

} // namespace sandbox
