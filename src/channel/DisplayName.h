#pragma once

#include <QString>

#include <utility>

/// An id or a nickname without its "@" and what follows. One that begins with "@" stays whole.
inline QString shortName(const QString &name)
{
    const qsizetype at = name.indexOf('@');
    return at > 0 ? name.left(at) : name;
}

/// A peer's text as a unit of its own direction, so that an override or an embedding in it cannot reorder
/// the text that follows. The isolates that it opens are closed, and a closing that would end ours is
/// dropped. No isolate outlasts a paragraph separator, so ours is opened again after each.
inline QString isolated(const QString &text)
{
    constexpr char16_t firstStrongIsolate = u'\u2068', popIsolate = u'\u2069';
    const auto opensIsolate = [](QChar character) {
        return character >= u'\u2066' && character <= u'\u2068';
    };
    QString unit(1, firstStrongIsolate);
    unit.reserve(text.size() + 2);
    int open = 0;
    for (const QChar character : text) {
        if (character.direction() == QChar::DirB) {
            unit += QString(std::exchange(open, 0) + 1, popIsolate) + character + firstStrongIsolate;
            continue;
        }
        if (character == popIsolate && open == 0)
            continue;
        open += opensIsolate(character) ? 1 : character == popIsolate ? -1 : 0;
        unit += character;
    }
    return unit + QString(open + 1, popIsolate);
}

/// "name(tag)", each part isolated from the other.
inline QString nameWithTag(const QString &name, const QString &tag)
{
    return isolated(name) + '(' + isolated(tag) + ')';
}

/// How a caster is named: "nick(id)".
inline QString displayName(const QString &nick, const QString &id)
{
    return nameWithTag(shortName(nick), shortName(id));
}
