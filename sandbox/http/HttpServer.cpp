/*
 * Turns each HTTP request into a Request, hands it to the handler with a reply function, and
 * writes the Answer by hand to the raw socket. The reply may be called long after handleRequest
 * has returned, so it holds the socket weakly. Writing by hand is what allows answers that break
 * off, never start or arrive byte by byte.
 */
#include "sandbox/http/HttpServer.h"

#include "platform/core/Timer.h"

#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>

namespace sandbox {

namespace {

const QByteArray cookiePrefix = "session=";

Value decodeForm(const QByteArray &form)
{
    const auto decode = [](QByteArray text) {
        // Starting from the empty text keeps an empty field from becoming null.
        return QString("").append(QUrl::fromPercentEncoding(text.replace('+', ' ')));
    };
    Value fields = Value::record();
    for (const QByteArray &pair : form.split('&')) {
        // Splits at the first equals sign, so "a=b=c" gives "a" the value "b=c". Pairs without a
        // sign or without a name are left out.
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields.set(decode(pair.first(equals)), decode(pair.sliced(equals + 1)));
    }
    return fields;
}

QString sessionCookie(const QByteArray &header)
{
    for (const QByteArray &piece : header.split(';')) {
        // Trimming drops the space after each semicolon: "a=1; session=xyz" gives "xyz".
        if (const QByteArray cookie = piece.trimmed(); cookie.startsWith(cookiePrefix))
            return cookie.sliced(cookiePrefix.size());
    }
    return {};
}

/// Sends a body a byte at a time, and goes with its socket.
class Dripper : public QObject
{
public:
    // The body must not be empty, since each tick takes a byte from it. The socket as parent
    // deletes the dripper.
    Dripper(QTcpSocket &socket, const QByteArray &body)
        : QObject(&socket)
        , m_socket(socket)
        , m_body(body)
    {
        // The first byte follows a second after the head, so a body of three bytes takes three
        // seconds.
        m_drip.startRepeating(1s);
    }

private:
    void drip()
    {
        m_socket.write(m_body.first(1));
        m_body.remove(0, 1);
        if (m_body.isEmpty())
            m_drip.stop();
    }

    QTcpSocket &m_socket;
    QByteArray m_body;
    Timer m_drip{[this] { drip(); }};
};

void send(QTcpSocket &socket, const Answer &answer)
{
    using enum Answer::Delivery;
    if (answer.delivery != None) {
        // A body that breaks off promises one byte more than it has: 10 bytes go out under a
        // length of 11, so the client can tell that the end is missing.
        const qsizetype promisedSize = answer.body.size() + (answer.delivery == BrokenOff ? 1 : 0);
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Sandbox\r\n";
        head += "Content-Type: " + answer.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(promisedSize) + "\r\n";
        if (!answer.cookie.isEmpty())
            head += "Set-Cookie: " + cookiePrefix + answer.cookie.toUtf8() + "; Path=/; HttpOnly\r\n";
        head += "\r\n";
        socket.write(answer.delivery == Trickle ? head : head + answer.body);
    }
    // With an empty body the head alone completes the answer, and the dripper would have no first
    // byte to take.
    if (answer.delivery == Trickle && !answer.body.isEmpty())
        new Dripper(socket, answer.body);
    // Bytes already written still go out before the socket closes. The other deliveries leave the
    // connection open, as the length marks the end of the body.
    if (answer.delivery == BrokenOff || answer.delivery == None)
        socket.disconnectFromHost();
}

} // namespace

HttpServer::HttpServer(quint16 port, Handler handler)
    : m_handler(std::move(handler))
    , m_port(listen(QHostAddress::LocalHost, port))
{
}

QString HttpServer::address() const
{
    return "http://127.0.0.1:" + QString::number(m_port);
}

bool HttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const bool isPost = request.method() == QHttpServerRequest::Method::Post;
    const Request decoded{
        .path = request.url().path(),
        .fields = decodeForm(isPost ? request.body() : request.url().query(QUrl::FullyEncoded).toUtf8()),
        .body = request.body(),
        .cookie = sessionCookie(request.value("Cookie")),
        .isPost = isPost,
    };
    // The QPointer becomes null when the socket is deleted, so a late answer to a client who has
    // gone is dropped.
    m_handler(decoded, [socket = QPointer(socket)](const Answer &answer) {
        if (socket)
            send(*socket, answer);
    });
    // The request counts as taken even if no answer has been sent yet. With false, Qt would pass
    // it on to missingHandler.
    return true;
}

} // namespace sandbox
