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

signals:
    /// The last step is over, whatever came of it.
    void ended();

private:
    void logIn(KeyStore::Outcome outcome, const QString &password);
    void loginResultHandler(const Value &answer, int askedIn);
    void requestLinks();

    /// Refused, or put off because the key store cannot be reached: the user goes on as a guest.
    bool m_isGivenUp = false;
};
