#pragma once

#include <QObject>

class AutoLogin;

/// Registers for push messages and gets the token to the service: with the automatic login during start-up,
/// and with a request of its own afterwards, also when the registration has brought no token.
class PushRegistration : public QObject
{
    Q_OBJECT

public:
    explicit PushRegistration(AutoLogin &autoLogin);

    void registGCM();
    void unregistGCM();

private:
    void takeToken(const QString &token);
    void report(const QString &token);

    AutoLogin &m_autoLogin;
};
