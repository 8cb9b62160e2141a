#pragma once

#include <QProcess>
#include <QTemporaryFile>

/// A D-Bus session of the test's own, which starts no service by itself and ends with this object.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    /// Empty when the bus did not start.
    QString address() const { return m_address; }

private:
    QTemporaryFile m_configuration;
    QProcess m_session;
    QString m_address;
};
