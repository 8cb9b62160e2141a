#pragma once

#include "platform/store/KeyStore.h"

/// A key store in memory. Like the machine's own, its secrets outlive the application: all objects of this
/// class in one process share them.
class FakeKeyStore : public QObject, public KeyStore
{
public:
    bool isAvailable = true;

    /// As if the user had emptied his key ring.
    static void forgetEverything();

    void read(const QString &name, Callback<Outcome, const QByteArray &> answer) override;
    void write(const QString &name, const QByteArray &secret, Callback<Outcome> answer) override;
};
