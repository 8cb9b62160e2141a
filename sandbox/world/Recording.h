/*
 * A plain record whose members up to the duration are filled by position from the catalogue's
 * table, so their order matters.
 */
#pragma once

#include "platform/core/Clock.h"

#include <QDateTime>

namespace sandbox {

/// A recorded broadcast.
struct Recording {
    QString code;
    QString uploaderId;
    QString title;
    int views = 0;
    int price = 0;
    bool isAdult = false;
    std::chrono::seconds duration = 3min;

    QString category;
    int daysLeft = 7;
    QDateTime uploadTime;
    QString mediaServer;
    QString stream;
};

} // namespace sandbox
