#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"

#include <QByteArray>
#include <QUrl>

class QNetworkAccessManager;

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    QByteArray body;
    /// No answer, an error status, a broken or oversized transfer, or one that ran out of time.
    bool isTransportFault = false;
    /// Given up after 30 s of silence or at the overall limit: the server took the request and then hung.
    bool hasTimedOut = false;
    /// What went wrong, in words for a log; empty when nothing did.
    QString error;
};

/// Form posts and plain gets over http and https. Cookies are kept for as long as the client lives.
/// A callback runs exactly once, from the event loop, unless its owner or the client has gone.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    using Handler = Callback<const HttpResponse &>;

    static constexpr qsizetype maxBodyBytes = 16 * 1024 * 1024;
    /// What the answers of most requests stay well below.
    static constexpr qsizetype smallAnswerBytes = 16 * 1024;

    /// How long a request may take in all, besides its limit on silence: a start, and the time that the
    /// largest answer it expects takes at the pace of a poor mobile link.
    static Milliseconds timeLimitFor(qsizetype expectedBytes);

    /// Where a redirect may lead. One that leaves the origin of the request (its scheme, host and port) is a
    /// fault: it would hand the form, with the login or the session key, to a host that the caller never
    /// chose.
    enum class Redirects { WithinOrigin, Anywhere };

    explicit HttpClient(Redirects redirects = Redirects::WithinOrigin, QObject *parent = nullptr);

    /// Sends the fields of a record in their order; a null value goes as the empty text.
    /// They go out even if the handler's owner goes, and a broken connection does not send them again.
    void post(const QUrl &url, const Value &fields, Handler handler,
              qsizetype expectedBytes = smallAnswerBytes);
    /// The transfer is given up when the handler's owner goes.
    void get(const QUrl &url, Handler handler, qsizetype expectedBytes = smallAnswerBytes);
    /// Later requests go without the cookies of earlier answers, and later answers cannot bring them back.
    void forgetCookies();

private:
    bool refuses(const QUrl &url, const Handler &handler);

    QNetworkAccessManager *m_network;
};
