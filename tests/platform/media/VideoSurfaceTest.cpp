/*
 * Renders two Video objects through VideoSurface items in a real window and compares single pixels
 * of the screenshot with the camera pictures. The scene is drawn at half size, so a screen pixel
 * stands for two units of the layout. The test then destroys one video, mirrors the other and
 * clears it, grabbing the window after each stage.
 */
#include "platform/media/VideoSurface.h"
#include "support/core/Testing.h"
#include "support/media/MediaClients.h"
#include "support/screen/Scene.h"
#include "support/screen/Screen.h"

namespace {

// Sums the differences of the three channels, which leaves room for the small losses of scaling
// and colour conversion.
bool isNear(QColor one, QColor other)
{
    return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green())
               + std::abs(one.blue() - other.blue())
           < 30;
}

} // namespace

class VideoSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void isPlacedMirroredAndDrawnOver()
    {
        MediaPhone phone;
        Video big;
        auto small = std::make_unique<Video>();
        big.attachCamera(Camera::open(0, Publisher::settings));
        big.setGeometry({0, 0, 960, 720});
        small->attachCamera(Camera::open(1, Publisher::settings));
        small->setGeometry({40, 40, 240, 180});
        // The scene declares the small surface first, so without this the big one would cover it.
        small->setZ(1);
        phone.clock.advance(1ms);

        Scene scene(R"(import Pelora.Media;
            Rectangle {
                width: 960; height: 800; color: "black"
                VideoSurface { id: small }
                VideoSurface { id: big }
                Rectangle { x: 800; y: 600; width: 100; height: 100; color: "red" }
            })",
                    0.5);
        scene.item("big")->setProperty("video", QVariant::fromValue(&big));
        scene.item("small")->setProperty("video", QVariant::fromValue(small.get()));
        const QImage picture = big.picture().toImage();
        const QPoint sun(370, 75);

        QImage screen = saveScreen(scene.window(), "test-cameras");
        QVERIFY(isNear(screen.pixelColor(sun), picture.pixelColor(sun)));
        QVERIFY(isNear(screen.pixelColor(80, 100), small->picture().toImage().pixelColor(240, 320)));
        // Pixel (425, 325) is (850, 650) in the layout, inside the red square; (200, 380) is (400,
        // 760), below the video's 720.
        QCOMPARE(screen.pixelColor(425, 325), Qt::red);
        QCOMPARE(screen.pixelColor(200, 380), Qt::black);

        small.reset();
        big.setMirrored(true);
        screen = scene.window()->grabWindow();
        QVERIFY(!isNear(screen.pixelColor(sun), picture.pixelColor(sun)));
        // The picture is 480 pixels wide on screen, so column 370 moves to 479 - 370 = 109.
        QVERIFY(isNear(screen.pixelColor(479 - sun.x(), sun.y()), picture.pixelColor(sun)));

        big.clear();
        QCOMPARE(scene.window()->grabWindow().pixelColor(sun), Qt::black);
    }
};

QTEST_MAIN(VideoSurfaceTest)
#include "VideoSurfaceTest.moc"
