#include "PELORA_ANDROID.h"
#include "bench/FrameCode.h"
#include "bench/probes/Report.h"
#include "platform/media/VideoSurface.h"
#include "platform/ui/SlideSnapshot.h"
#include "support/app/Finger.h"
#include "utils/Texts.h"
#include "utils/URLManager.h"
#include "views/BroadcastingViewPage.h"

#include <QGuiApplication>

extern "C" {
#include <libavutil/frame.h>
}

namespace {

/// The time in which a person finds the row that he wants.
constexpr Milliseconds glance = 500ms;

/// A user who sits in the app's process, beside its own `main`, and reports what the window shows.
/// He taps the row with the title PROBE_ROW, if that is set. He stays in the room, unless PROBE_VISITS says
/// how often he is to enter and leave it.
class AppProbe : public QObject
{
public:
    explicit AppProbe(QQuickWindow &window)
        : QObject(&window)
        , m_window(window)
    {
    }

    void run()
    {
        awaitFrame([this] { return !m_app.isSplashShown() && m_finger.sees("LIVE"); });
        report("rows");
        if (m_row.isEmpty())
            return;

        awaitFrame([] { return URLManager::isLoggedIn(); });
        QEventLoop pause;
        Timer::after(glance, &pause, [&] { pause.quit(); });
        pause.exec();

        const int visits = qEnvironmentVariableIntValue("PROBE_VISITS");
        if (visits == 0)
            return stayInRoom();
        for (int visit = 0; visit < visits; ++visit)
            visitRoom();
    }

private:
    void stayInRoom()
    {
        connect(&m_window, &QQuickWindow::frameSwapped, this, &AppProbe::reportNews);
        report("tap");
        m_finger.tap(m_finger.find(m_row));
    }

    void visitRoom()
    {
        m_finger.tap(m_finger.find(m_row));
        awaitFrame([this] { return pictureCount() > 0 && viewerCount() > 0 && !isSliding(); });
        m_finger.pressKey(Qt::Key_Escape);
        awaitFrame([this] { return m_finger.sees(Texts::confirm); });
        m_finger.tap(m_finger.find(Texts::confirm));
        awaitFrame([this] { return !room() && !isSliding() && m_finger.sees(m_row); });
        report("left", {Usage::megabytes(QCoreApplication::applicationPid(), "VmRSS")});
    }

    /// A picture counts once a frame with it has gone to the screen.
    void reportNews()
    {
        if (!room())
            return;
        if (!std::exchange(m_isCountingLines, true))
            connect(&chat(), &ChattingComponent::catchBlind, this, [this] { ++m_lineCount; });
        if (std::exchange(m_shownViewerCount, viewerCount()) != viewerCount())
            report("viewers", {double(viewerCount())});
        if (std::exchange(m_shownPictureCount, pictureCount()) != pictureCount()) {
            const QSizeF size = room()->player()->video().geometry().size() * m_window.width()
                                / m_app.stage()->size().width();
            const Milliseconds position = room()->player()->streamTime().value_or(0ms);
            const QPointF place = screenPlaceOfPicture();
            report("picture",
                   {size.width(), size.height(), double(m_lineCount), double(shownFrameNumber()),
                    double(position.count()), place.x(), place.y(), double(m_window.x() + m_window.width())});
        }
    }

    /// Where the top left corner of the room's picture lies on the screen.
    QPointF screenPlaceOfPicture()
    {
        const Video *const video = &room()->player()->video();
        std::vector<const QQuickItem *> items{m_window.contentItem()};
        while (!items.empty()) {
            const QQuickItem *const item = items.back();
            items.pop_back();
            if (const auto *surface = qobject_cast<const VideoSurface *>(item);
                surface && surface->video() == video)
                return surface->mapToGlobal(QPointF(0, 0));
            for (const QQuickItem *child : item->childItems())
                items.push_back(child);
        }
        return {};
    }

    /// The number that the benchmark's station paints into its pictures.
    int shownFrameNumber()
    {
        const AVFrame &frame = room()->player()->video().picture().frame();
        return FrameCode::read([&](int x, int y) { return frame.data[0][y * frame.linesize[0] + x]; });
    }

    void awaitFrame(const std::function<bool()> &shows)
    {
        QEventLoop loop;
        connect(&m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (shows())
                loop.quit();
        });
        m_window.update();
        loop.exec();
    }

    BroadcastingViewPage *room() { return qobject_cast<BroadcastingViewPage *>(m_app.tabs().activePage()); }
    ChattingComponent &chat() { return *room()->audience()->chatComponent(); }
    int pictureCount() { return room() && room()->player() ? room()->player()->video().pictureCount() : 0; }
    int viewerCount() { return room() ? chat().userListArr()->count() : 0; }
    bool isSliding() const { return m_window.findChild<SlideSnapshot *>()->hasImage(); }

    QQuickWindow &m_window;
    PELORA_ANDROID &m_app = static_cast<PELORA_ANDROID &>(Shell::current());
    Finger m_finger{m_window};
    const QString m_row = qEnvironmentVariable("PROBE_ROW");
    int m_shownPictureCount = 0;
    int m_shownViewerCount = 0;
    int m_lineCount = 0;
    bool m_isCountingLines = false;
};

/// The call is made once `main` has opened the window and runs the event loop.
void attachProbe()
{
    const auto run = [] {
        (new AppProbe(*qobject_cast<QQuickWindow *>(QGuiApplication::topLevelWindows().first())))->run();
    };
    QMetaObject::invokeMethod(qApp, run, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(attachProbe)
