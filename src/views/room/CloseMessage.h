#pragma once

#include "events/BroadCastCloseEvent.h"

#include <QString>

/// What the user reads when the room closes for that reason; null when it closes silently.
QString closeMessage(CloseType reason);

/// What a 1:1 viewer reads below it when the caster has ended the broadcast.
QString oneToOneSummary(const QString &playingTime, int heartsUsed);
