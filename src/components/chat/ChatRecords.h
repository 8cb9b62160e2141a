#pragma once

#include "platform/core/Value.h"

/// The records of the chat protocol. Those that name the user are a viewer's while there is a watch grant,
/// and else the caster's.
namespace ChatRecords {

/// A record's `manager` or `mute`, which peers write as a Boolean or as "Y" and "N".
bool isSet(const Value &flag);
/// Whether a viewer record or a typed line is the caster's.
bool isCasters(const Value &record);

QString ownId();
Value ownFanLevel();
bool isUserManager();

Value viewerRecord(bool isMute);
Value messageLine(const QString &text);
/// Null for a code that is not announced.
Value infoLine(const QString &code);
/// A notice for the user alone.
Value localLine(const QString &code, const Value &value = {});
Value payLine(const Value &deal, const QString &caster, const QString &casterNick);

/// The "freeze" slot as the caster's client opens the chat, and as his lock button writes it.
Value openingFreeze();
Value freeze(bool isFrozen);

} // namespace ChatRecords
