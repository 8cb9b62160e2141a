#pragma once

#include "sandbox/media/ClipPlayback.h"
#include "sandbox/media/LiveRelay.h"
#include "sandbox/rtmp/SharedObjectHost.h"

namespace sandbox {

/// A stream that the server makes up: a moving picture with a tune.
struct Programme {
    /// What the picture shows, best in `Clip::size`. Without one it is a plain colour.
    QImage scene;
    /// Of a recording; a live stream has none.
    std::optional<Milliseconds> duration;
};

/// Relays what clients publish, plays made-up live streams and recordings, and carries shared objects, whose
/// slots go with the connection of their last writer. It does nothing while nobody watches.
class MediaServer : public QObject
{
    Q_OBJECT

public:
    using Catalogue = std::function<std::optional<Programme>(const QString &stream)>;
    using PublisherCheck = std::function<bool(const Peer &publisher, const QString &stream)>;

    MediaServer();

    /// For live streams and recordings alike.
    QString address() const { return m_rtmp.address(); }
    RtmpServer &rtmp() { return m_rtmp; }
    SharedObjectHost &objects() { return m_objects; }

    /// Is asked whenever a client plays a name that nobody publishes; no programme is "StreamNotFound".
    void setCatalogue(Catalogue catalogue) { m_catalogue = std::move(catalogue); }
    /// A refused publisher hears "Publish.BadName". Without a check everybody may publish.
    void setPublisherCheck(PublisherCheck check) { m_mayPublish = std::move(check); }
    /// Ends a made-up stream for those who watch it, as if its publisher had stopped.
    void endProgramme(const QString &name);

    bool isPublished(const QString &name) const;
    int viewerCount(const QString &name) const;

signals:
    void published(const QString &stream);
    /// The publisher has closed its stream or lost its connection.
    void unpublished(const QString &stream);

private:
    /// What a client does with one of its message streams.
    struct Stream {
        enum class Use { None, Playing, Publishing };

        Use use = Use::None;
        QString name;
        Milliseconds bufferLength = 0ms;
        /// Null for a relayed stream.
        std::unique_ptr<ClipPlayback> playback;
    };

    void serve(const Call &call);
    void play(const Outlet &outlet, Stream &stream, const QString &name);
    void publish(const Outlet &outlet, Stream &stream, const QString &name);
    void close(const Outlet &outlet, Stream &stream);
    void receive(Peer *peer, const RtmpMessage &message);
    void forget(Peer *peer);

    RtmpServer m_rtmp{"media"};
    SharedObjectHost m_objects{m_rtmp};
    Catalogue m_catalogue;
    PublisherCheck m_mayPublish;
    std::map<Outlet, Stream> m_streams;
    quint32 m_lastStreamId = 0;
    std::map<QString, LiveRelay> m_relays;
};

} // namespace sandbox
