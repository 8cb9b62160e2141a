#include "platform/http/HttpClient.h"

#include "platform/core/Timer.h"
#include "platform/http/FormBody.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace {

constexpr auto silenceLimit = 30s;
/// For the connection, the request and the first byte of the answer.
constexpr auto startAllowance = 10s;
/// A link slower than this, 64 kbit/s, serves nobody.
constexpr qint64 slowestBytesPerSecond = 8 * 1024;
/// A read allocates all that it asks for, however little has come.
constexpr qint64 pieceBytes = 16 * 1024;

/// Gathers one answer and hands it over. It belongs to its reply and goes with it.
class Transfer : public QObject
{
public:
    Transfer(QNetworkReply *reply, HttpClient::Handler handler, Milliseconds timeLimit)
        : QObject(reply)
        , m_reply(reply)
        , m_handler(std::move(handler))
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::restartSilence);
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::readBody);
        // Queued, because an abort finishes the reply on the spot.
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish, Qt::QueuedConnection);
        restartSilence();
        m_deadline.startOnce(timeLimit);
    }

private:
    void giveUp()
    {
        m_hasTimedOut = true;
        m_reply->abort();
    }

    void restartSilence() { m_silence.startOnce(silenceLimit); }

    void readBody()
    {
        restartSilence();
        while (m_reply->bytesAvailable() > 0 && !isOversized())
            m_body += m_reply->read(pieceBytes);
        if (isOversized())
            m_reply->abort();
    }

    bool isOversized() const { return m_body.size() > HttpClient::maxBodyBytes; }

    QString error() const
    {
        // Either ends in an abort, which the reply reports only as that.
        if (m_hasTimedOut)
            return "no answer in time";
        if (isOversized())
            return "the answer is too large";
        return m_reply->error() == QNetworkReply::NoError ? QString() : m_reply->errorString();
    }

    void finish()
    {
        m_silence.stop();
        m_deadline.stop();
        m_reply->deleteLater();
        const HttpResponse response{
            .status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            .body = isOversized() ? QByteArray() : m_body,
            .isTransportFault = isOversized() || m_reply->error() != QNetworkReply::NoError,
            .hasTimedOut = m_hasTimedOut,
            .error = error(),
        };
        // The handler may destroy the client, and this object with it.
        std::exchange(m_handler, {})(response);
    }

    QNetworkReply *m_reply;
    HttpClient::Handler m_handler;
    Timer m_silence{[this] { giveUp(); }};
    Timer m_deadline{[this] { giveUp(); }};
    QByteArray m_body;
    bool m_hasTimedOut = false;
};

/// Cookies, but for those that the client has ever been told to forget: an answer that was on its way may
/// bring them back.
class CookieJar : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;

    void forgetAll()
    {
        for (const QNetworkCookie &cookie : allCookies())
            m_forgotten.insert(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
        setAllCookies({});
    }

    bool setCookiesFromUrl(const QList<QNetworkCookie> &cookies, const QUrl &url) override
    {
        QList<QNetworkCookie> fresh;
        for (const QNetworkCookie &cookie : cookies) {
            if (!m_forgotten.contains(cookie.toRawForm(QNetworkCookie::NameAndValueOnly)))
                fresh.append(cookie);
        }
        return QNetworkCookieJar::setCookiesFromUrl(fresh, url);
    }

private:
    QSet<QByteArray> m_forgotten;
};

} // namespace

Milliseconds HttpClient::timeLimitFor(qsizetype expectedBytes)
{
    return startAllowance + Milliseconds(expectedBytes * 1000 / slowestBytesPerSecond);
}

// Certificates are checked, as Qt does by default. A redirect leads only to http or https, and never from
// https to http.
HttpClient::HttpClient(Redirects redirects, QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setCookieJar(new CookieJar(m_network));
    m_network->setRedirectPolicy(redirects == Redirects::WithinOrigin
                                     ? QNetworkRequest::SameOriginRedirectPolicy
                                     : QNetworkRequest::NoLessSafeRedirectPolicy);
}

void HttpClient::post(const QUrl &url, const Value &fields, Handler handler, qsizetype expectedBytes)
{
    if (refuses(url, handler))
        return;

    auto *body = new FormBody(fields);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // As a post is not repeated, it should not meet an idle connection that the server is just closing.
    request.setRawHeader("Connection", "close");
    QNetworkReply *reply = m_network->post(request, body);
    body->belongTo(reply);
    new Transfer(reply, std::move(handler), timeLimitFor(expectedBytes));
}

void HttpClient::get(const QUrl &url, Handler handler, qsizetype expectedBytes)
{
    if (refuses(url, handler))
        return;

    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    if (handler)
        connect(handler.owner(), &QObject::destroyed, reply, &QNetworkReply::abort, Qt::QueuedConnection);
    new Transfer(reply, std::move(handler), timeLimitFor(expectedBytes));
}

bool HttpClient::refuses(const QUrl &url, const Handler &handler)
{
    if (url.scheme() == "http" || url.scheme() == "https")
        return false;
    QMetaObject::invokeMethod(
        this, [handler] { handler({.isTransportFault = true}); }, Qt::QueuedConnection);
    return true;
}

void HttpClient::forgetCookies()
{
    static_cast<CookieJar *>(m_network->cookieJar())->forgetAll();
}
