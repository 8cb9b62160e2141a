/*
 * Sends media through a real nginx server with the ffmpeg tools at the other end. ffmpeg publishes
 * to a Watcher, a Publisher is read by ffmpeg, and a recorded file plays from the server's folder.
 * Status codes and log lines tell when the next step may begin. Media time passes as a test moves
 * phone.clock, so each test waits for the network first and then lets time run.
 */
#include "support/core/Testing.h"
#include "support/media/FakeSpeaker.h"
#include "support/media/MediaClients.h"
#include "support/media/Samples.h"
#include "support/peers/NginxRtmp.h"

class NginxMediaTest : public QObject
{
    Q_OBJECT

private slots:
    // A row holds ffmpeg's codec arguments, split at single spaces. The test also searches the
    // text for -an and -vn to decide which checks to leave out, so a row without sound or picture
    // has to spell the flag exactly so.
    void playsWhatFfmpegPublishes_data()
    {
        QTest::addColumn<QString>("codecs");
        QTest::newRow("H.264 with reordering, AAC") << "-c:v libx264 -crf 10 -c:a aac -ac 2 -ar 48000";
        QTest::newRow("Sorenson, MP3") << "-c:v flv -q:v 2 -c:a libmp3lame -ar 22050";
        QTest::newRow("Nellymoser") << "-vn -c:a nellymoser -ar 22050";
        QTest::newRow("Nellymoser at 8 kHz") << "-vn -c:a nellymoser -ar 8000";
        QTest::newRow("Speex") << "-vn -c:a libspeex -ar 16000";
        QTest::newRow("no sound") << "-c:v libx264 -crf 10 -an";
    }

    void playsWhatFfmpegPublishes()
    {
        QFETCH(QString, codecs);
        NginxRtmp nginx;
        MediaPhone phone;
        QList<qint16> sound;
        phone.device.makeSpeaker = [&] {
            return std::make_unique<FakeSpeaker>(1, [&](const QList<qint16> &samples) { sound += samples; });
        };
        // The watcher has to be playing before ffmpeg publishes: the first picture it shows must
        // be number 0, and a live stream does not repeat its start for a latecomer.
        Watcher watcher(nginx.liveAddress(), "storage/code", PlaybackSource::Live, 15s);
        AWAIT(watcher.heard.contains("Play.Start"));

        ChildProcess ffmpeg("ffmpeg", Samples::ffmpegInputs(2s) + codecs.split(' ')
                                          << "-f"
                                          << "flv"
                                          << "-rtmp_app"
                                          << "live"
                                          << "-rtmp_playpath"
                                          << "storage/code" << nginx.liveAddress());
        QVERIFY2(ffmpeg.succeeds(), ffmpeg.errors());
        AWAIT(watcher.heard.contains("Buffer.Full"));

        if (!codecs.contains("-an")) {
            // Reordering makes ffmpeg start the sound two pictures late.
            phone.clock.advance(2 * Samples::frameLength);
            // Counts the samples of all channels together. The 440 Hz tone goes through 44 periods
            // in this span.
            constexpr qsizetype tenthOfASecond = Speaker::sampleRate * Speaker::channelCount / 10;
            AWAIT(sound.size() >= tenthOfASecond
                  && Samples::amplitudeAt(440, sound.last(tenthOfASecond), Speaker::channelCount) > 2000);
        }
        QVERIFY(phone.runsUntil([&] { return watcher.heard.contains("Buffer.Empty"); }));
        if (!codecs.contains("-vn")) {
            // The samples have five pictures a second, so two seconds are pictures 0 to 9. The
            // sorted check lets repeats and gaps pass, but not a picture shown out of order.
            QCOMPARE(watcher.shown.first(), 0);
            QCOMPARE(watcher.shown.last(), 9);
            QVERIFY(std::ranges::is_sorted(watcher.shown));
        }

        // This server confirms the close of a live stream with no status.
        watcher.stream->close();
        phone.clock.advance(1s);
        QCOMPARE(watcher.heard.count("Play.Stop"), 1);
    }

    void ffmpegReadsWhatWePublish()
    {
        QTemporaryDir folder;
        NginxRtmp nginx;
        MediaPhone phone;
        const QString file = folder.filePath("read.flv");
        // Ends by itself after two seconds of media, while the loop below publishes three. Copying
        // without encoding again leaves the Publisher's own frames for ffprobe to judge.
        ChildProcess reader("ffmpeg", {"-v", "error", "-analyzeduration", "1000000", "-i",
                                       nginx.liveAddress() + "/me", "-t", "2", "-c", "copy", file});
        AWAIT(nginx.log().contains("play: name='me'"));

        // The clock waits for each picture to pass the server, so that a busy machine drops none.
        RtmpConnection connection;
        connection.connectTo(nginx.liveAddress());
        RtmpStream echo(connection);
        Milliseconds echoed = 0ms;
        connect(&echo, &RtmpStream::packetReceived,
                [&](const MediaPacket &packet) { echoed = Milliseconds(packet.timestampMs); });
        echo.play("me");
        AWAIT_EQ(nginx.log().count("play: name='me'"), 2);

        Publisher publisher(nginx.liveAddress(), "me");
        AWAIT(publisher.heard.contains("Publish.Start"));
        // In the round for 1000 ms the clock has moved 1100 ms in all, and the loop goes on once a
        // packet stamped 900 ms or later has come back. The first round asks for -100 ms and
        // passes at once.
        for (Milliseconds time = 0ms; time < 3s; time += 100ms) {
            phone.clock.advance(100ms);
            AWAIT(echoed >= time - 100ms);
        }
        QVERIFY2(reader.succeeds(), reader.errors());
        publisher.stream->close();
        AWAIT(publisher.heard.contains("Unpublish.Success"));

        ChildProcess probe("ffprobe", {"-v", "error", "-of", "json", "-select_streams", "v", "-show_streams",
                                       "-show_frames", file});
        QVERIFY(probe.succeeds());
        const Value found = Json::parse(probe.output());
        const Value stream = found["streams"]["0"];
        QCOMPARE(stream["codec_name"], "h264");
        QCOMPARE(QSize(stream["width"].toInt(), stream["height"].toInt()), QSize(480, 360));
        QCOMPARE(stream["avg_frame_rate"], "15/1");
        QString keyFrames;
        for (const Value &frame : found["frames"].values())
            keyFrames += frame["key_frame"].toText();
        // Each frame adds a 1 or a 0, so "100" is a key frame followed by two others. Two seconds
        // at 15 pictures make 30 flags: the first 27 must follow the pattern, and one frame more
        // than 30 is allowed.
        QVERIFY2(keyFrames.startsWith(QString("100").repeated(9)) && keyFrames.size() <= 31,
                 qPrintable(keyFrames));

        ChildProcess decoder("ffmpeg",
                             {"-v", "error", "-i", file, "-ss", "1", "-t", "0.5", "-f", "s16le", "-"});
        QVERIFY(decoder.succeeds());
        const double gain =
            Samples::amplitudeAt(GeneratedCapture::toneHertz, Samples::fromBytes(decoder.output()), 1)
            / GeneratedCapture::toneAmplitude;
        // A capture amplitude of 8000, for example, would have to come back between 11200 and
        // 12800.
        QVERIFY2(std::abs(gain - 1.5) < 0.1, QByteArray::number(gain));
    }

    void aRecordingPausesResumesSeeksAndPlaysToItsEnd()
    {
        NginxRtmp nginx;
        // A key frame at every fifth picture, with scene detection off so that no others come
        // between, means one a second. The check after the seek relies on this.
        ChildProcess ffmpeg(
            "ffmpeg", Samples::ffmpegInputs(50s)
                              + QString("-c:v libx264 -crf 10 -g 5 -sc_threshold 0 -c:a aac -aac_coder fast "
                                        "-flvflags add_keyframe_index")
                                    .split(' ')
                          << nginx.vodFolder() + "/show.flv");
        QVERIFY2(ffmpeg.succeeds(), ffmpeg.errors());

        MediaPhone phone;
        Watcher watcher(nginx.vodAddress(), "show", PlaybackSource::Recording, 5s);
        PlaybackStream &stream = *watcher.stream;
        Value metadata;
        connect(&stream, &PlaybackStream::metadataReceived, [&](const Value &info) { metadata = info; });
        AWAIT(watcher.heard.contains("Buffer.Full"));
        QCOMPARE(metadata["duration"].toInt(), 50);
        QVERIFY(phone.runsUntil([&] { return watcher.showing() >= 15; }));

        stream.pause();
        const Milliseconds pausedAt = stream.time();
        AWAIT(watcher.heard.contains("Pause.Notify"));
        phone.clock.advance(1min);
        QCOMPARE(stream.time(), pausedAt);

        // Well beyond what was buffered before the pause, picture and time still belong together.
        stream.setBufferTime(15s);
        stream.resume();
        QVERIFY(phone.runsUntil([&] { return watcher.showing() >= 40; }));
        stream.pause();
        QVERIFY(std::ranges::is_sorted(watcher.shown));
        // Picture 40 begins at 8 s, so the stream's time must then lie between 6 s and 10 s.
        QVERIFY(std::chrono::abs(stream.time() - watcher.showing() * Samples::frameLength) < 2s);

        // Emptied while paused, so that the first entry afterwards is the first picture shown
        // after the seek.
        watcher.shown.clear();
        stream.seek(42s);
        stream.resume();
        AWAIT(!watcher.shown.isEmpty());
        // 42 s is picture 210, itself a key frame, and 215 is the next one.
        QVERIFY2(watcher.shown[0] == 210 || watcher.shown[0] == 215, QByteArray::number(watcher.shown[0]));
        QVERIFY(phone.runsUntil([&] { return watcher.heard.contains("Play.Stop"); }));
        QCOMPARE(watcher.showing(), 249);
    }
};

QTEST_GUILESS_MAIN(NginxMediaTest)
#include "NginxMediaTest.moc"
