/*
 * Plays and publishes streams for tests in which time moves by hand. The watcher lists a number
 * for each change of picture, and the publisher attaches both its sources before it publishes.
 */
#include "support/media/MediaClients.h"

#include "support/core/Testing.h"
#include "support/media/Samples.h"

bool MediaPhone::runsUntil(const std::function<bool()> &condition)
{
    // The condition is tried before each step, so the clock stays where it is if it holds at once.
    return waitUntil([&] {
        if (condition())
            return true;
        clock.advance(50ms);
        return false;
    });
}

Watcher::Watcher(const QString &address, const QString &name, PlaybackSource source, Milliseconds bufferTime)
    : MediaClient(address)
{
    // Connected before the stream is attached, so that the first picture is counted too.
    QObject::connect(&video, &Video::pictureChanged,
                     [this] { shown.append(Samples::numberOf(video.picture())); });
    video.attachStream(stream.get());
    stream->setBufferTime(bufferTime);
    stream->play(name, source);
}

Publisher::Publisher(const QString &address, const QString &name)
    : MediaClient(address)
{
    stream->attachCamera(Camera::open(0, settings));
    stream->attachMicrophone(Microphone::open(0, {.sampleRate = 44100, .gain = 75}));
    stream->publish(name);
}
