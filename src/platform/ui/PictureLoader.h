#pragma once

#include "platform/http/HttpClient.h"

#include <QCache>
#include <QImage>
#include <QThreadPool>

#include <deque>

/// A picture, wanted so that it fills that many pixels, with rounded corners.
struct PictureRequest {
    QString address;
    QSize size;
    int cornerRadius = 0;

    friend bool operator==(const PictureRequest &, const PictureRequest &) = default;
    friend size_t qHash(const PictureRequest &request, size_t seed) { return qHash(request.address, seed); }
};

/// Fetches pictures, so many at a time, and keeps the latest ones as they were decoded.
class PictureCache : public QObject
{
    Q_OBJECT

public:
    using Handler = Callback<const QImage &>;

    PictureCache(HttpClient &http, QThreadPool &decoders);

    void setCapacity(qsizetype bytes) { m_pictures.setMaxCost(bytes); }
    void setMaxActiveRequests(int count) { m_maxActiveRequests = count; }

    /// Answers at once with a picture that it holds, and not at all when the picture cannot be had.
    /// A request whose owner has gone before its turn is not sent.
    void load(const PictureRequest &request, Handler handler);

private:
    struct Job {
        PictureRequest request;
        Handler handler;
    };

    bool answerFromCache(const Job &job);
    void startWaitingJobs();
    void decode(const Job &job, const QByteArray &bytes);

    HttpClient &m_http;
    QThreadPool &m_decoders;
    QCache<PictureRequest, QImage> m_pictures;
    std::deque<Job> m_waiting;
    int m_activeRequests = 0;
    int m_maxActiveRequests = 4;
};

/// The picture caches of a run. They have their own connections, so pictures never hold up other requests.
class PictureLoader
{
public:
    PictureLoader();

    /// The cache of that name, made on first use. The one with the empty name keeps and queues nothing.
    PictureCache &cache(const QString &name);

private:
    HttpClient m_http{HttpClient::Redirects::Anywhere};
    std::map<QString, PictureCache> m_caches;
    /// Last, so that it waits for its workers while the caches that they answer are still there.
    QThreadPool m_decoders;
};
