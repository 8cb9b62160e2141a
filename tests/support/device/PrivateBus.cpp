#include "support/device/PrivateBus.h"

PrivateBus::PrivateBus()
{
    m_configuration.open();
    m_configuration.write(R"(
        <busconfig>
            <listen>unix:tmpdir=/tmp</listen>
            <policy context="default">
                <allow own="*"/> <allow send_destination="*"/> <allow receive_sender="*"/>
            </policy>
        </busconfig>)");
    m_configuration.close();
    // The session lasts until its input ends, so it does not outlive even a test that crashes.
    m_session.start("dbus-run-session", {"--config-file", m_configuration.fileName(), "sh", "-c",
                                         "echo $DBUS_SESSION_BUS_ADDRESS; exec cat"});
    m_session.waitForReadyRead();
    m_address = m_session.readLine().trimmed();
}

PrivateBus::~PrivateBus()
{
    m_session.closeWriteChannel();
    m_session.waitForFinished();
}
