/*
 * Runs an RTMP server and an ffmpeg that publishes a numbered test picture with a clicking tone to
 * it. A timer reads ffmpeg's log and stores the time of each new frame, so that the index in
 * m_sendingTimes is the frame number. The lookups by frame, by time and by phase between key
 * frames all rest on that list, which grows only while the event loop runs.
 */
#include "bench/driver/Station.h"

#include "bench/FrameCode.h"
#include "bench/driver/Program.h"

namespace {

/// ffmpeg's filter "showinfo" writes a line with this for each picture before it is encoded.
constexpr QByteArrayView frameMark = "] n:";

} // namespace

// The server member is declared before the source, because the source's arguments already ask for
// its address. The click is a 1000 Hz tone in the first 10 ms of every 2 s, from 30 / 15. The log
// level must stay at info for showinfo's lines to appear.
Station::Station(const QString &streamName, int keyFrameInterval, const QString &suffix)
    : m_streamName(streamName)
    , m_keyFrameInterval(keyFrameInterval)
    , m_suffix(suffix)
    , m_source("ffmpeg",
               words(QString("-v info -re -f lavfi -i testsrc2=s=480x360:r=%1 -re -f lavfi -i "
                             "aevalsrc='0.1*sin(2*PI*440*t)+0.8*lt(mod(t,%2),0.01)*sin(2*PI*1000*t)':"
                             "s=44100 -vf %3,showinfo")
                         .arg(frameRate)
                         .arg(framesPerClick / frameRate)
                         .arg(FrameCode::filters()))
                   + sendingArguments(streamName, keyFrameInterval))
{
    m_listener.startRepeating(1ms);
    awaitPublisher(streamName);
}

QStringList Station::sendingArguments(const QString &streamName, int keyFrameInterval) const
{
    // With scenecut=0 no key frame falls between the regular ones, so a frame is a key frame
    // exactly when its number is a multiple of the interval. The playpath option stays last, as
    // the stream name follows as its value.
    return words(QString(
                     "-nostdin -threads 1 -c:v libx264 -preset veryfast -tune zerolatency "
                     "-profile:v baseline -x264-params scenecut=0 -g %1 -crf 24.6 -maxrate 2880k "
                     "-bufsize 2880k -c:a aac -aac_coder fast -b:a 64k -f flv -rtmp_app live -rtmp_playpath")
                     .arg(keyFrameInterval))
           << streamName << serverAddress();
}

void Station::awaitPublisher(const QString &streamName)
{
    // The closing quote keeps a longer name that begins with this one from matching.
    await([&] { return m_nginx.log().contains("publish: name='" + streamName.toUtf8() + '\''); },
          streamName + " is published");
}

std::optional<Usage::Seconds> Station::sendingTime(int frameNumber) const
{
    return frameNumber >= 0 && frameNumber < std::ssize(m_sendingTimes)
               ? std::optional(m_sendingTimes[frameNumber])
               : std::nullopt;
}

void Station::awaitPhase(double fraction)
{
    // With an interval of 30, 0.5 gives frame 15, and 1.0 wraps round to the key frame itself.
    const int frame = int(std::lround(fraction * m_keyFrameInterval)) % m_keyFrameInterval;
    // The index of the next frame to go out, so a frame sent before the call cannot end the wait.
    const qsizetype start = std::ssize(m_sendingTimes);
    await(
        [&] {
            const qsizetype last = std::ssize(m_sendingTimes) - 1;
            return last >= start && last % m_keyFrameInterval == frame;
        },
        "a frame is sent at the phase");
}

std::optional<int> Station::frameSentBy(Usage::Seconds time) const
{
    // Times are appended in rising order, as the binary search needs. With frames at 1.00, 1.07
    // and 1.13 s, 1.10 gives frame 1; a time equal to a frame's counts that frame as sent.
    const auto after = std::ranges::upper_bound(m_sendingTimes, time);
    return after == m_sendingTimes.begin() ? std::nullopt
                                           : std::optional(int(after - m_sendingTimes.begin() - 1));
}

Usage::Seconds Station::phaseAt(Usage::Seconds time) const
{
    const auto frame = frameSentBy(time);
    // With an interval of 30, frame 37 leads back to key frame 30. Before the first frame the
    // phase is zero.
    return frame ? time - m_sendingTimes[*frame - *frame % m_keyFrameInterval] : Usage::Seconds();
}

/// A line is read within a millisecond or two of being written, as the driver always waits in the event loop.
void Station::noteSentFrames()
{
    const QByteArray log = m_source.errors();
    for (qsizetype end; (end = log.indexOf('\n', m_readBytes)) >= 0; m_readBytes = end + 1) {
        const QByteArray line = log.sliced(m_readBytes, end - m_readBytes);
        if (const qsizetype mark = line.indexOf(frameMark); mark >= 0) {
            const int frame = line.sliced(mark + frameMark.size()).simplified().split(' ').first().toInt();
            // Accepting only the next expected number keeps index and frame number equal.
            if (frame == std::ssize(m_sendingTimes))
                m_sendingTimes.push_back(Usage::now());
        }
    }
}
