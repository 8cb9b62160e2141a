/*
 * Plays regular pictures and sound through a Presenter to a fake speaker that may run fast, slow
 * or not at all, and measures how far the picture strays from what is heard. Moving the clock
 * makes the presenter advance, which refills its queues through supply(), while the pictures that
 * fall due are compared with the speaker's position. The clock is moved by hand, so a test can
 * cover an hour.
 */
#include "platform/media/playback/Presenter.h"
#include "support/core/Testing.h"
#include "support/media/FakeSpeaker.h"
#include "support/media/MediaClients.h"

namespace {

/// Keeps a presenter supplied with 15 pictures a second and unbroken sound.
struct Scene : MediaPhone {
    explicit Scene(double speakerSpeed, Milliseconds speakerStartingFill = 0ms)
    {
        device.makeSpeaker = [this, speakerSpeed, speakerStartingFill] {
            auto made =
                std::make_unique<FakeSpeaker>(speakerSpeed, FakeSpeaker::Handler(), speakerStartingFill);
            // Ownership leaves with the return, so this pointer is borrowed and holds as long as
            // the speaker is kept.
            speaker = made.get();
            return made;
        };
        // Has to follow the assignment above, so that the sound gets the fake speaker.
        presenter.sound().open();
        QObject::connect(&presenter, &Presenter::advanced, [this] { supply(); });
        QObject::connect(&presenter, &Presenter::pictureDue, [this] {
            // The picture that is due has already left the queue. With ten added and three
            // waiting, the waiting ones are 7 to 9 and this is number 6.
            const Milliseconds time = pictureTime(pictureCount - presenter.waitingPictureCount() - 1);
            widestGap = std::max(widestGap, std::chrono::abs(time - speaker->heard()));
            ++shownCount;
        });
        // Fills the queues before the start, since the signal that refills them comes with the
        // advance.
        supply();
        presenter.setRunning(true);
    }

    // Computed from the number and not by adding up steps, so rounding does not pile up: picture 1
    // is at 66 ms, picture 15 at exactly 1000 ms.
    static Milliseconds pictureTime(qint64 number) { return 1000ms * number / 15; }
    Milliseconds nextSoundTime() const { return 1000ms * soundCount * framesPerSound / Speaker::sampleRate; }

    // Tops up to three waiting pictures and to sound that reaches 600 ms beyond the position.
    // Calling it again without an advance adds nothing.
    void supply()
    {
        while (presenter.waitingPictureCount() < 3)
            presenter.add({pictureTime(pictureCount++), picture});
        for (; nextSoundTime() < presenter.position() + 600ms; ++soundCount)
            presenter.sound().add({nextSoundTime(), samples});
    }

    static constexpr int framesPerSound = 1024;
    const QList<qint16> samples = QList<qint16>(framesPerSound * Speaker::channelCount);
    const Picture picture = Picture::fromImage(QImage(2, 2, QImage::Format_RGB32));

    Presenter presenter;
    FakeSpeaker *speaker = nullptr;
    qint64 pictureCount = 0;
    qint64 soundCount = 0;
    qint64 shownCount = 0;
    /// Between a picture's time and the sound that was heard as it showed.
    std::chrono::microseconds widestGap{};
};

} // namespace

class PresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureFollowsASpeakerThatIsOffForAnHour_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("widestGapMs");
        // A speaker tells only roughly, and late, what it has played; the picture keeps to what is heard.
        QTest::newRow("on time") << 1.0 << 3;
        // Over an hour 65 ppm come to 234 ms, and 0.5 % to 18 seconds, so a picture that kept to
        // the system's clock would miss these limits by far.
        QTest::newRow("65 ppm fast") << 1.000065 << 4;
        QTest::newRow("65 ppm slow") << 0.999935 << 4;
        QTest::newRow("0.5 % fast") << 1.005 << 80;
        QTest::newRow("0.5 % slow") << 0.995 << 80;
    }

    void pictureFollowsASpeakerThatIsOffForAnHour()
    {
        QFETCH(double, speed);
        QFETCH(int, widestGapMs);
        Scene scene(speed);
        scene.clock.advance(1h);
        QVERIFY2(scene.widestGap < widestGapMs * 1ms, QByteArray::number(qint64(scene.widestGap.count())));
        QVERIFY(std::chrono::abs(scene.presenter.position() - scene.speaker->heard()) < widestGapMs * 1ms);
        // The position follows the speaker: at 0.5 % fast it has to be near 3618 seconds after
        // 3600.
        QVERIFY(std::chrono::abs(scene.presenter.position() - 1h * speed) < 80ms);
        // Holds if each picture that left the queue was shown, with none skipped to catch up.
        QCOMPARE(scene.shownCount, scene.pictureCount - scene.presenter.waitingPictureCount());
    }

    void aSpeakerThatStartsOnlyWhenNearlyFullHoldsNothingBack()
    {
        // This speaker stays silent until it holds 400 ms, yet the position must not end up that
        // far behind.
        Scene scene(1, 400ms);
        scene.clock.advance(10s);
        QVERIFY2(std::chrono::abs(scene.presenter.position() - 10s) < 30ms,
                 QByteArray::number(qint64(scene.presenter.position().count())));
        QVERIFY2(scene.widestGap < 80ms, QByteArray::number(qint64(scene.widestGap.count())));
    }

    void aDeadSpeakerNeitherHoldsThePictureUpNorHoardsSound()
    {
        // With speed 0 the speaker plays nothing, so the position has to go on without it.
        Scene scene(0);
        scene.clock.advance(1min);
        QVERIFY(scene.presenter.position() > 59s);
        QVERIFY(scene.speaker->delay() <= Speaker::capacity);
        // Sound that nobody plays must be dropped, or a minute of it would wait here.
        QVERIFY(scene.presenter.sound().waitingCount() < 30);
    }
};

QTEST_GUILESS_MAIN(PresenterTest)
#include "PresenterTest.moc"
