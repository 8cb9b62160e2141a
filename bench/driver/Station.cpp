#include "bench/driver/Station.h"

#include "bench/driver/Program.h"

Station::Station(const QString &streamName)
    : m_streamName(streamName)
    , m_source("ffmpeg", words("-re -f lavfi -i testsrc2=s=480x360:r=15 -re -f lavfi -i sine=440:r=44100")
                             + sendingArguments(streamName))
{
    awaitPublisher(streamName);
}

QStringList Station::sendingArguments(const QString &streamName) const
{
    return words("-v error -nostdin -threads 1 -c:v libx264 -preset veryfast -tune zerolatency -profile:v "
                 "baseline "
                 "-x264-params scenecut=0 -g 3 -crf 24.6 -maxrate 2880k -bufsize 2880k "
                 "-c:a aac -aac_coder fast -b:a 64k -f flv -rtmp_app live -rtmp_playpath")
           << streamName << serverAddress();
}

void Station::awaitPublisher(const QString &streamName)
{
    await([&] { return m_nginx.log().contains("publish: name='" + streamName.toUtf8() + '\''); },
          streamName + " is published");
}
