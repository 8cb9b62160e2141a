#pragma once

#include <QString>

/// An id or a nickname without its "@" and what follows. One that begins with "@" stays whole.
inline QString shortName(const QString &name)
{
    const qsizetype at = name.indexOf('@');
    return at > 0 ? name.left(at) : name;
}

/// How a caster is named: "nick(id)".
inline QString displayName(const QString &nick, const QString &id)
{
    return shortName(nick) + '(' + shortName(id) + ')';
}
