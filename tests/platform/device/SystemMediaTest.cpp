/*
 * Opens a speaker, a microphone and a camera that are not there, and expects each to be refused
 * without a warning.
 */
#include "platform/device/media/SystemMedia.h"
#include "support/core/Testing.h"

#include <QRegularExpression>

class SystemMediaTest : public QObject
{
    Q_OBJECT

private slots:
    void aMachineWithoutSoundSaysSoQuietly()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent");
        // The pattern matches any warning that has text.
        QTest::failOnWarning(QRegularExpression("."));
        SystemMedia media;
        QVERIFY(!SystemMedia::openSpeaker());
        QVERIFY(!media.openMicrophone(0, 44100, {}));
        // Cameras count from 0, so this index is one past the last on any machine.
        QVERIFY(!media.openCamera(media.cameraCount(), {480, 360}, 15, {}));
        settle();
    }
};

QTEST_GUILESS_MAIN(SystemMediaTest)
#include "SystemMediaTest.moc"
