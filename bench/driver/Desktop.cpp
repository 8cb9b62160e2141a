#include "bench/driver/Desktop.h"

#include "bench/driver/Program.h"

Desktop::Desktop()
{
    for (const char *name : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, m_home.path().toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");

    m_screen.emplace("Xvfb", words("-displayfd 1 -screen 0 1920x1200x24 -nolisten tcp -noreset"));
    await([this] { return m_screen->output().endsWith('\n'); }, "Xvfb has started");
    qputenv("DISPLAY", ':' + m_screen->output().trimmed());
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("QT_QPA_PLATFORM", "xcb");
    // Left alone, Qt Quick and ffplay would have the CPU play the part of a graphics card.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_RENDER_DRIVER", "software");
    qputenv("SDL_FRAMEBUFFER_ACCELERATION", "0");

    const QString socket = m_home.filePath("sound");
    // At 40 kHz a frame lasts a whole number of microseconds, and the null sink keeps to the clock; at 44.1
    // kHz it plays fast, and every player's picture with it.
    m_sound.emplace("pulseaudio", words("-n --exit-idle-time=-1 --use-pid-file=no --realtime=no")
                                      << "-L"
                                      << "module-null-sink rate=40000 norewinds=1"
                                      << "-L"
                                      << "module-native-protocol-unix auth-anonymous=1 socket=" + socket);
    await([&] { return QFile::exists(socket); }, "PulseAudio has started");
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
}

Desktop::~Desktop()
{
    // Killed, it would leave its socket behind.
    m_screen->stop();
}
