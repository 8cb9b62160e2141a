#pragma once

#include "platform/core/Value.h"

/// The fields of a "block" request, which mutes or bans a user in the channel that is open.
Value blockFields(const Value &toUserIdx, const QString &type, const QString &message);
/// The same fields as the room sends them for a kick, which names its target first.
Value kickFields(const Value &toUserIdx, const QString &type, const QString &message);
