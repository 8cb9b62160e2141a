#pragma once

#include "support/device/PrivateBus.h"

#include <QTemporaryDir>

/// A user of a Linux desktop with a home of his own. He has no session bus until he logs in.
struct DesktopUser {
    QTemporaryDir home;
    QString dataDirectory = home.filePath("data");
    QString busAddress = "unix:path=" + home.filePath("no-bus");

    /// For the programs that he starts.
    QProcessEnvironment environment() const;
    /// Whether a file in his home holds the bytes, as they are or in Base64 or hex.
    bool hasOnDisk(const QByteArray &secret) const;
};

/// The user's desktop session, with a real key ring that is unlocked.
class DesktopSession
{
public:
    explicit DesktopSession(DesktopUser &user);
    ~DesktopSession();

    bool isReady() const;
    /// The key ring stops answering, as a slow or locked one would, and then answers again.
    void freezeKeyRing();
    void thawKeyRing();
    /// The key ring locks itself, as one that has just started on demand is, through the Secret Service.
    bool lockKeyRing();

private:
    PrivateBus m_bus;
    QProcess m_keyRing;
};
