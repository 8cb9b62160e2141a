#pragma once

#include <QStringList>

#include <algorithm>

/// One choice of a list pop-up or a button bar.
struct Option {
    QString label;
    /// What the list pop-up answers for this row.
    int num = 0;
    QString value;
    /// An amount of hearts.
    int payNum = 0;
};

QStringList labelsOf(const QList<Option> &options);

/// Of the first option whose field has that value; -1 when none has.
template<typename Field>
int positionOf(const QList<Option> &options, Field Option::*field, const Field &value)
{
    const auto found = std::ranges::find(options, value, field);
    return found == options.end() ? -1 : int(found - options.begin());
}

/// The fixed choices of the broadcast set-up.
struct CollectionManager {
    static QList<Option> category();
    static QList<Option> fanClass();
    static QList<Option> Pay();
    static QList<Option> qualityList();
    static QList<Option> boradCastType();
};
