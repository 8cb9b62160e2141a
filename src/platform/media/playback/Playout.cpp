/*
 * Passes packets to the decoder in small batches and its results on to the presenter, and starts
 * or stops the clock as the buffer allows. Nearly every entry point ends in `advance`, which
 * weighs the whole state afresh; `takeDecoded` and the presenter's timer call it again, and that
 * keeps the loop turning. Jumps go through `jumpTo`, which leaves the presenter stopped until the
 * next `advance`.
 */
#include "platform/media/playback/Playout.h"

namespace {

constexpr int mostWaitingPictures = 3;
constexpr int mostWaitingSounds = 64;
// Reaches beyond `startingLead` because the feed takes sound left over in its queue as the sign
// that a new speaker has been filled.
constexpr Milliseconds soundDecodingLead = SoundFeed::startingLead + 150ms;
/// How much further behind than its buffer time a live stream may fall.
constexpr Milliseconds toleratedLag = 1s;

} // namespace

Playout::Playout(PlaybackSource source)
    : m_source(source)
    , m_buffer(source)
{
    connect(&m_presenter, &Presenter::pictureDue, this, &Playout::pictureDue);
    connect(&m_presenter, &Presenter::advanced, this, [this] {
        if (m_source == PlaybackSource::Live)
            keepUpWithSource();
        advance();
        emit advanced();
    });
}

void Playout::add(const MediaPacket &packet)
{
    // A live source cannot be held back.
    if (m_source == PlaybackSource::Live && fill() >= 1)
        startOver(position());

    const bool isFirst = !m_buffer.newestTime();
    const bool wasVideoStarved = m_buffer.video().isAllTaken();
    if (!m_buffer.add(packet))
        return;
    m_isDataEnded = false;
    if (isFirst)
        m_presenter.setPosition(*m_buffer.newestTime());
    // A running presenter soon calls `advance` by its own timer, so only video that had run out is
    // worth a call at once.
    if (!m_presenter.isRunning() || (wasVideoStarved && packet.kind == MediaPacket::Kind::Video))
        advance();
}

void Playout::endData()
{
    m_isDataEnded = true;
    advance();
}

void Playout::setBufferTime(Milliseconds time)
{
    m_bufferTime = time;
    advance();
}

void Playout::setPaused(bool isPaused)
{
    m_isPaused = isPaused;
    advance();
}

Milliseconds Playout::position() const
{
    return std::min(m_presenter.position(), m_buffer.newestTime().value_or(Milliseconds::max()));
}

bool Playout::seekInBuffer(Milliseconds target)
{
    const auto keyFrameTime = m_buffer.leadingTrack().keyFrameUpTo(target);
    if (!keyFrameTime || target > m_buffer.newestTime())
        return false;
    jumpTo(target, *keyFrameTime);
    advance();
    return true;
}

void Playout::startOver(Milliseconds position)
{
    m_buffer.clear();
    jumpTo(position, position);
    m_showFrom = Milliseconds::min();
    m_isFilled = m_isDataEnded = false;
}

Milliseconds Playout::prepareForResend()
{
    m_buffer.expectRepeats();
    m_isDataEnded = false;
    // Some servers go on to the key frame after the one asked for.
    const auto keyFrameTime = m_buffer.leadingTrack().keyFrameUpTo(position());
    return keyFrameTime ? std::max(*keyFrameTime - 1ms, 0ms) : position();
}

void Playout::advance()
{
    const auto newestTime = m_buffer.newestTime();
    // With a buffer time of 2000 ms and the position at 1000, a packet at 3000 completes the
    // filling. A full buffer must do as well, or a buffer time longer than it can hold would never
    // be reached.
    if (!m_isFilled && newestTime > position()
        && (m_isDataEnded || *newestTime - position() >= m_bufferTime || fill() >= 1)) {
        m_isFilled = true;
        emit filled();
    }

    decodeAhead();
    m_buffer.forgetPlayed(position());

    if (!m_isPaused && (m_isFilled || m_isDataEnded) && isPlayedOut()) {
        m_isFilled = m_isDataEnded = false;
        // Takes back what the clock ran past the newest packet: at 5080 with the last packet at
        // 5000, it returns to 5000.
        m_presenter.setPosition(position());
        emit ranEmpty();
    }
    m_presenter.setRunning((m_isFilled || m_isDataEnded) && !m_isPaused);
}

void Playout::keepUpWithSource()
{
    const auto newestTime = m_buffer.newestTime();
    if (!newestTime || *newestTime - position() <= m_bufferTime + toleratedLag)
        return;
    const Milliseconds target = *newestTime - m_bufferTime;
    const Track &track = m_buffer.leadingTrack();
    auto keyFrameTime = track.keyFrameUpTo(target);
    // With a buffer time of 500 ms, the newest packet at 10000 and the position at 8400, the
    // target is 9500. A key frame at 9000 will do; one at 8500 or before lags too much, so the
    // first from 9500 on is sought instead. Without one, playing goes on unchanged.
    if (keyFrameTime <= std::max(position(), target - toleratedLag))
        keyFrameTime = track.keyFrameFrom(target);
    if (keyFrameTime)
        jumpTo(*keyFrameTime, *keyFrameTime);
}

void Playout::jumpTo(Milliseconds target, Milliseconds keyFrameTime)
{
    m_decoder.interrupt();
    m_presenter.clear();
    m_presenter.setPosition(target);
    m_buffer.video().moveTo(keyFrameTime);
    m_buffer.audio().moveTo(target);
    m_showFrom = target;
}

void Playout::decodeAhead()
{
    if (m_decoder.isBusy())
        return;

    DecodeWorker::Batch batch;
    Track &video = m_buffer.video();
    batch.video = video.take(Milliseconds::max(), mostWaitingPictures - m_presenter.waitingPictureCount());
    m_mayDecoderHoldPictures |= !batch.video.empty();
    // The exchange runs only when both conditions before it hold, so the decoder is told of the
    // end once, and again only after it was given more video.
    batch.isEndOfVideo =
        m_isDataEnded && video.isAllTaken() && std::exchange(m_mayDecoderHoldPictures, false);

    // Sound waits for the start, so that opening the speaker does not delay the first picture.
    if (Track &audio = m_buffer.audio(); m_isFilled && !m_isPaused && !audio.isAllTaken()) {
        if (SoundFeed &sound = m_presenter.sound(); sound.open())
            batch.audio =
                audio.take(position() + soundDecodingLead, mostWaitingSounds - sound.waitingCount());
        else
            audio.moveTo(position());
    }

    // An empty batch would come back through `takeDecoded`, whose `advance` would send another,
    // without end.
    if (!batch.video.empty() || !batch.audio.empty() || batch.isEndOfVideo)
        m_decoder.decode(std::move(batch));
}

void Playout::takeDecoded(DecodeWorker::Decoded decoded)
{
    for (TimedPicture &picture : decoded.pictures) {
        if (picture.time >= m_showFrom)
            m_presenter.add(std::move(picture));
    }
    for (TimedSound &sound : decoded.sounds)
        m_presenter.sound().add(std::move(sound));
    // Showing comes first, as it frees places that `advance` can then fill.
    m_presenter.present();
    advance();
}

bool Playout::isPlayedOut()
{
    return m_presenter.position() >= m_buffer.newestTime() && m_buffer.video().isAllTaken()
           && !m_decoder.isBusy() && m_presenter.waitingPictureCount() == 0;
}
