/*
 * Answers a picture request from memory, or sends it through a queue, an HTTP request and a worker
 * that decodes. A response frees its place in the count of active requests before decoding ends,
 * so that count limits downloads alone. Workers only run `decoded` and post the result back, which
 * keeps the cached pictures on the thread of their `PictureCache`.
 */
#include "platform/ui/PictureLoader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

// Counted in decoded bytes: at 4 bytes a pixel, a picture of 320x180 costs 230,400, so about 54
// fit.
constexpr qsizetype defaultCapacityBytes = 12 << 20;
constexpr int longestSide = 4096;
constexpr int decoderThreads = 2;
/// A thumbnail or a banner; a larger one takes longer than its request may.
constexpr qsizetype largestPictureBytes = 1 << 20;

/// Runs on a worker. Only raster formats: a vector picture could name files of this machine.
QImage decoded(QByteArray bytes, const PictureRequest &request)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    if (!QByteArrayList{"gif", "jpeg", "png"}.contains(reader.format()))
        return {};
    // The size comes from the picture's header, so an oversized one is refused before memory is
    // taken for its pixels.
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > longestSide)
        return {};

    // Cuts the largest centred part with the shape of the request, so nothing is distorted. For
    // 100x100 out of 400x200 this is 200x200 from x = 100, which the reader then scales down.
    QRect visiblePart({}, request.size.scaled(size, Qt::KeepAspectRatio));
    visiblePart.moveCenter(QRect({}, size).center());
    reader.setClipRect(visiblePart);
    reader.setScaledSize(request.size);
    const QImage picture = reader.read();
    if (picture.isNull() || request.cornerRadius == 0)
        return picture;

    QImage rounded(request.size, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // As a brush the picture fills the shape with smooth corners, which a clip path would leave
    // jagged.
    painter.setBrush(picture);
    painter.drawRoundedRect(rounded.rect(), request.cornerRadius, request.cornerRadius);
    return rounded;
}

} // namespace

PictureCache::PictureCache(HttpClient &http, QThreadPool &decoders)
    : m_http(http)
    , m_decoders(decoders)
    , m_pictures(defaultCapacityBytes)
{
}

void PictureCache::load(const PictureRequest &request, Handler handler)
{
    Job job{request, std::move(handler)};
    if (answerFromCache(job))
        return;
    // Jobs whose owner has gone are swept out here, so they do not pile up while all requests are
    // busy.
    std::erase_if(m_waiting, [](const Job &waiting) { return !waiting.handler; });
    m_waiting.push_back(std::move(job));
    startWaitingJobs();
}

bool PictureCache::answerFromCache(const Job &job)
{
    const QImage *picture = m_pictures[job.request];
    if (picture)
        job.handler(*picture);
    return picture;
}

void PictureCache::startWaitingJobs()
{
    while (!m_waiting.empty() && m_activeRequests < m_maxActiveRequests) {
        const Job job = m_waiting.front();
        m_waiting.pop_front();
        // The cache is asked again, because an earlier job for the same picture may have filled it
        // during the wait.
        if (!job.handler || answerFromCache(job))
            continue;
        ++m_activeRequests;
        const auto onResponse = [this, job](const HttpResponse &response) {
            --m_activeRequests;
            if (!response.isTransportFault)
                decode(job, response.body);
            startWaitingJobs();
        };
        m_http.get(QUrl(job.request.address), {this, onResponse}, largestPictureBytes);
    }
}

void PictureCache::decode(const Job &job, const QByteArray &bytes)
{
    m_decoders.start([this, job, bytes] {
        const QImage picture = decoded(bytes, job.request);
        if (picture.isNull())
            return;
        // Brings the result back to the thread of this object, where cache and handler may be
        // used.
        QMetaObject::invokeMethod(this, [this, job, picture] {
            // The cache owns the new image and deletes it at once if it costs more than the
            // capacity, so the handler gets `picture` instead.
            m_pictures.insert(job.request, new QImage(picture), picture.sizeInBytes());
            job.handler(picture);
        });
    });
}

PictureLoader::PictureLoader()
{
    m_decoders.setMaxThreadCount(decoderThreads);
    cache({}).setCapacity(0);
    cache({}).setMaxActiveRequests(std::numeric_limits<int>::max());
}

PictureCache &PictureLoader::cache(const QString &name)
{
    // Builds a cache only for a new name. Map entries do not move, so references handed out
    // earlier stay valid.
    return m_caches.try_emplace(name, m_http, m_decoders).first->second;
}
