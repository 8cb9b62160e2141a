#include "platform/device/DesktopDevice.h"
#include "platform/media/PublishStream.h"
#include "platform/rtmp/RtmpConnection.h"
#include "platform/rtmp/RtmpStatus.h"
#include "utils/device/DeviceSetting.h"

#include <QCoreApplication>

/// Broadcasts the test camera at middle quality as a caster's room does, without the room.
/// The arguments are the server's address and the stream's name.
int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    DesktopDevice device({}, {});
    device.useTestCamera();

    RtmpConnection connection;
    std::optional<PublishStream> stream;
    QObject::connect(&connection, &RtmpConnection::statusReported, [&](const QString &code) {
        if (code != RtmpStatus::connectSuccess)
            qFatal("The connection reports %s", qUtf8Printable(code));
        stream.emplace(connection);
        stream->attachCamera(DeviceSetting::cameraSetting("M", 0));
        stream->attachMicrophone(DeviceSetting::microphoneSetting());
        stream->publish(arguments.value(2));
    });
    connection.connectTo(arguments.value(1));
    return QCoreApplication::exec();
}
