/*
 * Checks which packets a SendQueue gives up when nobody takes them. Scene turns letters into
 * packets with rising timestamps, and popAll() drains the queue back into letters, so a test
 * compares two strings. The queue stays in use between steps, since what was dropped earlier
 * decides which pictures are accepted later.
 */
#include "platform/media/publishing/SendQueue.h"
#include "platform/media/codec/PacketHeader.h"
#include "support/core/Testing.h"

using Role = PacketHeader::Role;

namespace {

/// Pushes a packet every 100 ms: "c" is a configuration, "K" a key frame, "p" another picture, "s" sound.
struct Scene {
    void push(const QByteArray &letters, qsizetype size = 1)
    {
        for (const char letter : letters) {
            const Role role = letter == 'c'   ? Role::Configuration
                              : letter == 'p' ? Role::InterFrame
                                              : Role::KeyFrame;
            const bool isSound = letter == 's';
            queue.push(
                {isSound ? MediaPacket::Kind::Audio : MediaPacket::Kind::Video, timestampMs += 100,
                 (isSound ? PacketHeader::forAac(role) : PacketHeader::forH264(role)).append(size, letter)});
        }
    }

    QByteArray popAll()
    {
        QByteArray letters;
        while (const auto packet = queue.pop())
            letters += packet->body.back();
        return letters;
    }

    SendQueue queue;
    quint32 timestampMs = 0;
};

} // namespace

class SendQueueTest : public QObject
{
    Q_OBJECT

private slots:
    void aSlowLinkLosesVideoUpToAKeyFrameAndKeepsSound()
    {
        Scene scene;
        scene.push("Kspsps");
        QCOMPARE(scene.popAll(), "Kspsps");
        // These 13 packets span more than a second; both later key frames go too, but the
        // configuration and all six sounds stay.
        scene.push("cKspspsKspsKs");
        QCOMPARE(scene.popAll(), "cssssss");
        // The queue is empty again, yet "p" is refused until "K", as it builds on pictures that
        // were dropped.
        scene.push("pspKp");
        QCOMPARE(scene.popAll(), "sKp");
    }

    void aDeadLinkLosesOldSoundToo()
    {
        constexpr qsizetype size = 10'000;
        Scene scene;
        // About 20 MB in 2001 packets.
        scene.push("c" + QByteArray("Ks").repeated(1000), size);
        const QByteArray kept = scene.popAll();
        QVERIFY(kept.startsWith("css"));
        QVERIFY(kept.size() * size <= SendQueue::mostBytes);
    }
};

QTEST_GUILESS_MAIN(SendQueueTest)
#include "SendQueueTest.moc"
