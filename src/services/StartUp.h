#pragma once

#include "services/AutoLogin.h"
#include "services/PushRegistration.h"

#include <optional>

/// The chain from the launch to a client that is ready: the version check, then the application server, the
/// ranking, the denied words, push registration, the automatic login and the links.
class StartUp : public QObject
{
    Q_OBJECT

public:
    enum class Step { VersionCheck, SignIn, Ended };

    StartUp();

    void begin();
    Step step() const { return m_step; }
    bool isAutoLoginPending() const { return m_autoLogin.isPending(); }
    PushRegistration &push() { return m_push; }

signals:
    void stepChanged();

private:
    void setStep(Step step);
    void afterVersionCheck();
    void launchHandler(const QStringList &arguments);
    void takeSessionKey(const QString &key);

    Step m_step = Step::VersionCheck;
    AutoLogin m_autoLogin;
    PushRegistration m_push{m_autoLogin};
    /// A key from a launch that came before the service's addresses were known.
    std::optional<QString> m_waitingSessionKey;
    /// The session keys from launch addresses that have been sent to the service to be named.
    int m_launchCount = 0;
};
