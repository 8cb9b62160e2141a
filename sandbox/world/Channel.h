#pragma once

#include <QDateTime>
#include <QSet>

namespace sandbox {

/// A broadcast that is on air.
struct Channel {
    QString code;
    QString casterId;
    QString title;
    QString category = "etc";
    /// Goes up and down with those who join and leave the chat.
    int viewers = 0;
    int viewerLimit = 300;
    int popularity = 0;

    /// "free", "charged", "fan" or "direct".
    QString type = "free";
    int price = 0;
    int fanLevel = 0;
    QString password;
    bool isAdult = false;
    bool isListedUp = false;
    bool isShownToPartner = true;
    /// The sandbox plays its caster. A client's own broadcast is not simulated.
    bool isSimulated = true;
    bool isInDirectory = true;
    bool isCasterInChat = false;

    QString greeting;
    QDateTime startTime = QDateTime::currentDateTime();
    QString mediaServer;
    QString chatServer;
    QString storage = "live";

    // Login ids.
    QSet<QString> knowPassword;
    QSet<QString> paidEntrance;
    QSet<QString> recommenders;
    QSet<QString> banned;

    QString stream() const { return storage + '/' + code; }
};

} // namespace sandbox
