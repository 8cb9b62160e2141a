#pragma once

#include "platform/store/KeyStore.h"

/// The desktop's key ring or wallet. Where there is none, nothing takes its place.
class SystemKeyStore : public KeyStore
{
public:
    /// The secrets are filed under the name of the service.
    explicit SystemKeyStore(QString service);

    void read(const QString &name, Callback<Outcome, const QByteArray &> answer) override;
    void write(const QString &name, const QByteArray &secret, Callback<Outcome> answer) override;

private:
    QString m_service;
};
