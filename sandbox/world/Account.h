#pragma once

#include "platform/core/Value.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace sandbox {

/// A user of the service. Other users are named by their login ids.
struct Account {
    QString id;
    QString nick;
    QString gender = "F";
    QString password = "sandbox";
    /// The user number; the world gives it.
    int idx = 0;
    bool isAgeChecked = true;
    int hearts = 0;

    bool hasFullRoomPass = false;
    bool hasListUp = false;
    bool hasQuickView = false;

    QStringList bookmarks;
    QSet<QString> managers;
    QHash<QString, int> heartsGivenTo;
    QSet<QString> boughtRecordings;
    /// The set-up of the last broadcast, under its names on the wire.
    Value setUp = Value::record();

    /// From 0 to 5, by the hearts given to that caster.
    int fanLevelWith(const QString &casterId) const;
    int heartsMissingForLevel(int level, const QString &casterId) const;
};

} // namespace sandbox
