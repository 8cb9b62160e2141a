#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>

/// The system's safe place for small secrets. Every call is answered, from the event loop and within a few
/// seconds, also when there is no such place or it does not respond.
class KeyStore
{
public:
    enum class Outcome { Done, NotFound, Unavailable };

    virtual ~KeyStore() = default;

    virtual void read(const QString &name, Callback<Outcome, const QByteArray &> answer) = 0;
    virtual void write(const QString &name, const QByteArray &secret, Callback<Outcome> answer) = 0;
};
