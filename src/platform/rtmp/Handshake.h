#pragma once

#include <QByteArray>

/// The plain handshake: each end sends a version and a block of noise, and echoes the other's block.
class Handshake
{
public:
    enum class Role { Client, Server };

    /// The client speaks first: its greeting is appended to `out`.
    Handshake(Role role, QByteArray &out);

    /// Appends what is to be answered to `out`, and returns the bytes that lie beyond the handshake.
    QByteArrayView read(QByteArrayView bytes, QByteArray &out);

    bool isDone() const;
    bool hasFailed() const;

private:
    Role m_role;
    QByteArray m_received;
};
