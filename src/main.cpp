/*
 * Starts the client in a fixed order. Options and the data folder are checked first, then the
 * display is chosen, and only then is the GUI application made. The claim on the data folder comes
 * before the device uses it, so a second start on the same folder hands over its arguments and
 * leaves. The device, the app and the window follow, and the event loop runs until the end.
 */
#include "AppWindow.h"
#include "PELORA_ANDROID.h"
#include "configure/Config.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/SingleInstance.h"
#include "platform/store/PrivateDirectory.h"
#include "skin/base/Fonts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <thread>

namespace {

struct Options {
    // Ends in a slash once parseOptions() has filled it.
    QString envUrl;
    QString dataDirectory;
    bool hasTestCamera = false;
    QStringList launchArguments;
};

void tell(const QString &message)
{
    fprintf(stderr, "pelora: %s\n", qUtf8Printable(message));
}

[[noreturn]] void fail(const QString &message)
{
    // std::exit() does not unwind the stack, so destructors of local objects do not run.
    tell(message);
    std::exit(EXIT_FAILURE);
}

/// Runs before there is a window system, so that `--help` and a bad option need no display.
Options parseOptions(int argc, char **argv)
{
    // Lives only for this function: Qt allows one application object at a time, and main() makes
    // the GUI one later.
    const QCoreApplication forTheParser(argc, argv);
    const QCommandLineOption envUrl("env-url", "Base address of the service.", "URL", Config::ENV_URL);
    const QCommandLineOption dataDirectory("data-dir", "Where the login and the settings are kept.", "DIR",
                                           QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption testCamera("test-camera", "Broadcast generated pictures and a tone.");

    QCommandLineParser parser;
    parser.setApplicationDescription("The phone client of the PELORA live-broadcast service.");
    parser.addHelpOption();
    parser.addOptions({envUrl, dataDirectory, testCamera});
    parser.addPositionalArgument("address", "A launch address, whose query may carry a sessKey.",
                                 "[address]");
    // Ends the process itself on `--help` or an unknown option.
    parser.process(forTheParser);

    const QString address = parser.value(envUrl);
    const QUrl url(address, QUrl::StrictMode);
    // Strict parsing leaves a malformed address with no host. "localhost:8080" fails too, since
    // "localhost" is read as its scheme.
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        fail("--env-url takes an http or https address.");
    if (parser.value(dataDirectory).isEmpty())
        fail("--data-dir takes a folder.");
    if (parser.positionalArguments().size() > 1)
        fail("There can be only one launch address.");

    // An address ending in "/live" becomes "/live/", and one that has its slash is kept. The
    // folder is made absolute, so it no longer depends on the working directory.
    return {
        .envUrl = address.endsWith('/') ? address : address + '/',
        .dataDirectory = QDir(parser.value(dataDirectory)).absolutePath(),
        .hasTestCamera = parser.isSet(testCamera),
        .launchArguments = parser.positionalArguments(),
    };
}

/// X11 comes first, also on a Wayland desktop, which would not tell the app when it is minimised.
void chooseDisplay()
{
    // A platform set by the user wins, and may be one that needs no display.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // With DISPLAY set, X11 is forced. With WAYLAND_DISPLAY alone nothing is set and Qt chooses;
    // with neither, the start fails here with a plain message.
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        fail("There is no display to open the window on.");
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede parseOptions(), as the default data folder is derived from the application
    // name.
    QCoreApplication::setApplicationName("pelora");
    const Options options = parseOptions(argc, argv);
    // A null text means that the folder is accepted.
    if (const QString refusal = refusalOfPrivateDirectory(options.dataDirectory); !refusal.isNull())
        fail(refusal);
    // QGuiApplication reads the platform variable as it is constructed, so this cannot come later.
    chooseDisplay();
    const QGuiApplication application(argc, argv);

    SingleInstance instance(options.dataDirectory);
    switch (instance.claim(options.launchArguments)) {
    case SingleInstance::Outcome::First:
        break;
    case SingleInstance::Outcome::HandedOver:
        tell("Another pelora uses " + options.dataDirectory
             + " and takes this start over; a second client needs a folder of its own, given with "
               "--data-dir.");
        // The running client has taken the arguments, so this start counts as a success.
        return EXIT_SUCCESS;
    case SingleInstance::Outcome::NoAnswer:
        fail("Another pelora uses " + options.dataDirectory + " and does not answer.");
    }

    AppWindow::loadAhead();

    // Setting up the fonts is a good part of the start. It runs beside the rest, and what needs a font first
    // waits for it.
    const std::jthread fonts([] {
        // The thread is joined when `fonts` is destroyed, which happens before `application` goes,
        // as it was declared later.
        Fonts::myFont();
        Fonts::myFont2();
    });

    DesktopDevice device({Config::APP_ID, Config::APP_VERSION}, options.dataDirectory);
    if (options.hasTestCamera)
        device.useTestCamera();
    QObject::connect(&instance, &SingleInstance::startedAgain, &device, &DesktopDevice::launch);
    // The first start's arguments take the same path as those of a later start, which arrive
    // through startedAgain.
    device.launch(options.launchArguments);

    PELORA_ANDROID app(options.envUrl);
    // Declared after `app`, from which it is built, so it is destroyed first.
    const AppWindow window(app);
    return QGuiApplication::exec();
}
