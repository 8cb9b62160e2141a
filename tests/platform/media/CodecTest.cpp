/*
 * Runs pictures and sound through an encoder and straight into a decoder, and checks sizes,
 * colours, times and amounts on the far side.
 */
#include "platform/media/codec/AudioDecoder.h"
#include "platform/media/codec/AudioEncoder.h"
#include "platform/media/codec/VideoDecoder.h"
#include "platform/media/codec/VideoEncoder.h"
#include "support/core/Testing.h"

class CodecTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesComeBackThroughDamageAndAChangeOfSize()
    {
        // Serves both rounds, so it must take on the new size from the second encoder's packets.
        VideoDecoder decoder;
        for (const QSize size : {QSize(64, 48), QSize(96, 96)}) {
            QImage image(100, 100, QImage::Format_RGB32);
            image.fill(Qt::red);
            VideoEncoder encoder({.size = size});
            const auto packets = encoder.encode(Picture::fromImage(image), 40ms);
            QCOMPARE(packets.size(), 2u);
            // The first packet yields no picture but has to be decoded before the second, which
            // carries one.
            QVERIFY(decoder.decode(packets[0], 40ms).empty());

            MediaPacket damaged = packets[1];
            // A cut packet must give nothing and still leave the decoder able to take the whole
            // one next.
            damaged.body.chop(10);
            QVERIFY(decoder.decode(damaged, 40ms).empty());

            const auto pictures = decoder.decode(packets[1], 40ms);
            QCOMPARE(pictures.size(), 1u);
            QCOMPARE(pictures[0].time, 40ms);
            QCOMPARE(pictures[0].picture.size(), size);
            const QColor colour = pictures[0].picture.toImage().pixelColor(20, 20);
            // The coding loses detail, so near red is enough.
            QVERIFY(colour.red() > 240 && colour.green() < 15 && colour.blue() < 15);
        }
    }

    void soundIsStampedByTheTimeGivenNotByItsLength()
    {
        AudioEncoder encoder(44100);
        AudioDecoder decoder(22050, 2);
        const QList<qint16> tenthOfASecond(4410, 0);
        qsizetype sampleCount = 0;
        quint32 lastTimestampMs = 0;
        // Ten parts of 100 ms come 200 ms apart. The last starts at 1800 ms, while stamps counted
        // from the samples would stay below 1000.
        for (int part = 0; part < 10; ++part) {
            for (const MediaPacket &packet : encoder.encode(tenthOfASecond, part * 200ms)) {
                QVERIFY(packet.timestampMs >= lastTimestampMs);
                lastTimestampMs = packet.timestampMs;
                sampleCount += decoder.decode(packet).size();
            }
        }
        QVERIFY(lastTimestampMs > 1800 && lastTimestampMs < 1900);
        // One second at 22050 Hz in two channels makes 44100 samples; a few may stay behind in the
        // codecs.
        QVERIFY(sampleCount > 41'000 && sampleCount <= 44'100);
    }
};

QTEST_GUILESS_MAIN(CodecTest)
#include "CodecTest.moc"
