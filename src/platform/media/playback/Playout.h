#pragma once

#include "platform/media/playback/DecodeWorker.h"
#include "platform/media/playback/PacketBuffer.h"
#include "platform/media/playback/Presenter.h"

/// Plays the packets that it is given: buffers them, has them decoded just ahead of their time, and decides
/// when to start, to wait and to skip. It knows nothing of the server.
class Playout : public QObject
{
    Q_OBJECT

public:
    explicit Playout(PlaybackSource source);

    void add(const MediaPacket &packet);
    /// No more is to come for now, so what is buffered plays however little it is. Ends in `ranEmpty`.
    void endData();
    /// Sound then waits for the first key frame, so that both start together.
    void expectVideo() { m_buffer.expectVideo(); }

    void setBufferTime(Milliseconds time);
    void setVolume(double volume) { m_presenter.sound().setVolume(volume); }
    void setPaused(bool isPaused);

    Milliseconds position() const;
    /// How much of the buffer is used; at 1 no more should be added.
    double fill() const { return m_buffer.fill(position()); }

    /// Does nothing and says no when the target is not buffered.
    bool seekInBuffer(Milliseconds target);
    /// Empties the buffer. The position stands in until the next packet tells the true one.
    void startOver(Milliseconds position);
    /// Says from where a recording has to be sent again so that nothing is missed, and ignores what it then
    /// gets for the second time.
    Milliseconds prepareForResend();

signals:
    void pictureDue(const Picture &picture);
    void filled();
    void ranEmpty();
    void advanced();

private:
    void advance();
    void keepUpWithSource();
    void jumpTo(Milliseconds target, Milliseconds keyFrameTime);
    void decodeAhead();
    void takeDecoded(DecodeWorker::Decoded decoded);
    bool isPlayedOut();

    PlaybackSource m_source;
    Milliseconds m_bufferTime = 0ms;
    bool m_isFilled = false;
    bool m_isPaused = false;
    bool m_isDataEnded = false;
    bool m_mayDecoderHoldPictures = false;
    /// Pictures before this are decoded only to reach the target of a seek.
    Milliseconds m_showFrom = Milliseconds::min();

    PacketBuffer m_buffer;
    Presenter m_presenter;
    DecodeWorker m_decoder{std::bind_front(&Playout::takeDecoded, this)};
};
