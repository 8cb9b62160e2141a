/*
 * Extends StreamPlayer with what playback needs: it overrides the connect, disconnect and status
 * steps of the RTMP connection, and answers the length getters from fields of its own.
 */
#pragma once

#include "components/player/StreamPlayer.h"

class PlaybackStream;

/// Plays a live channel or a recording.
class WatchPlayer : public StreamPlayer
{
    Q_OBJECT

public:
    explicit WatchPlayer(VideoContainer &container);

    void reset() override;
    void pause() override;
    void seekStart() override;
    void seekEnd(double value) override;

    std::optional<Milliseconds> streamTime() const override;
    double duration() const override { return m_duration; }
    int total_time() const override { return m_total_time; }
    /// Null while there is none.
    PlaybackStream *stream() const;

private:
    LaterPtr<MediaStream> CHILD_Connect(RtmpConnection &connection) override;
    void CHILD_Disconnect() override;
    void CHILD_NetStatusHandler(const QString &code) override;

    void onMetaData(const Value &info);
    void reportStop();

    double m_duration = 0;
    int m_total_time = 0;
    bool m_resumesAfterSeek = true;
    // Declared last, so it is destroyed before the fields above it; its callback calls
    // reportStop() on this object.
    Timer m_resetReport{[this] { reportStop(); }};
};
