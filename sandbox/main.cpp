/*
 * Starts the service from the command line and runs it in the Qt event loop. Bad arguments or a
 * port that cannot be taken end the program with a message on stderr and a failure code; the
 * "ready" line appears only once the service listens.
 */
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A local stand-in for the PELORA service. It keeps nothing when it ends.");
    parser.addHelpOption();
    const QCommandLineOption portOption("port", "The HTTP port on 127.0.0.1; 0 takes a free one.", "N",
                                        "8650");
    parser.addOption(portOption);
    // Ends the program itself on `--help` or an unknown option.
    parser.process(application);

    const auto fail = [](const QString &reason) {
        QTextStream(stderr) << "pelora-sandbox: " << reason << Qt::endl;
        return EXIT_FAILURE;
    };
    if (!parser.positionalArguments().isEmpty())
        return fail("unexpected argument '" + parser.positionalArguments().first() + "'");
    bool isPort = false;
    // 65535 passes; 65536, -1 and "http" do not. The flag tells a refused value from a valid 0.
    const quint16 port = parser.value(portOption).toUShort(&isPort);
    if (!isPort)
        return fail("'" + parser.value(portOption) + "' is not a port number");

    sandbox::Sandbox service({.port = port, .isLively = true});
    if (!service.isListening())
        return fail(QString("cannot listen on port %1").arg(port));
    QTextStream(stdout) << "ready " << service.envUrl() << Qt::endl;
    return QCoreApplication::exec();
}
