#pragma once

#include "platform/core/Value.h"
#include "platform/store/KeyStore.h"

#include <QObject>

/// Logs in with the stored id and password, if the user has chosen that, and then asks for the web links.
class AutoLogin : public QObject
{
    Q_OBJECT

public:
    void run();
    bool isPending() const;
    /// Whether the session in use is the one that this login brought, and the only change since `session`.
    bool hasBroughtTheOnlySessionSince(int session) const;
    /// Ends at the service the session that this login brought, when another is to take its place.
    void endItsSession();

signals:
    /// The last step is over, whatever came of it.
    void ended();

private:
    void logIn(KeyStore::Outcome outcome, const QString &password);
    void loginResultHandler(const Value &answer, int askedIn);
    void requestLinks();

    /// Refused, or put off because the key store cannot be reached: the user goes on as a guest.
    bool m_isGivenUp = false;
    /// The answer of the login that was taken, and the session number it gave.
    Value m_takenAnswer;
    int m_takenSession = -1;
};
