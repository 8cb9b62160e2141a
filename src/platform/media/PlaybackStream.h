#pragma once

#include "platform/media/MediaStream.h"
#include "platform/media/playback/Playout.h"

/// Plays a live stream or a recording: its sound goes to the speaker, its pictures to a `Video`.
/// The buffer, pause and seek notices are its own, and the server's "Play.Stop" is held back until all that
/// came before it has been played.
class PlaybackStream : public MediaStream
{
    Q_OBJECT

public:
    /// A live stream keeps up with its source; a recording is played whole, and can seek.
    using Source = PlaybackSource;

    explicit PlaybackStream(RtmpConnection &connection);

    void play(const QString &name, Source source);
    void pause();
    void resume();
    void togglePause();
    /// Exact within what is buffered; beyond that the server picks a key frame near the target.
    void seek(Milliseconds target);

    bool isPaused() const { return m_isPaused; }
    /// The position in a recording; for a live stream, the time since its first packet.
    Milliseconds time() const { return m_playout ? m_playout->position() : 0ms; }

    /// How much has to be buffered for playing to start, and to start again after running empty.
    Milliseconds bufferTime() const { return m_bufferTime; }
    void setBufferTime(Milliseconds time);
    /// From 0 to 1.
    double volume() const { return m_volume; }
    void setVolume(double volume);

signals:
    void metadataReceived(const Value &metadata);
    void pictureReady(const Picture &picture);

private:
    void handleStatus(const QString &code) override;
    void stopMedia() override;
    bool hasServerEnded() const override { return m_isAllSent; }

    bool isPlaying() const { return m_playout && isOpen(); }
    void setPaused(bool isPaused);
    void regulateServer();
    void seekServer(Milliseconds target);
    bool takesData() const;
    /// Plays what is left, then reports the stop.
    void playOut();
    void endData();

    Source m_source = Source::Live;
    Milliseconds m_bufferTime = 100ms;
    double m_volume = 1;
    bool m_isPaused = false;
    bool m_isServerPaused = false;
    bool m_isAllSent = false;
    bool m_isStopHeldBack = false;
    int m_unansweredSeeks = 0;
    Timer m_seekTimeout{[this] { m_unansweredSeeks = 0; }};
    std::unique_ptr<Playout> m_playout;
};
