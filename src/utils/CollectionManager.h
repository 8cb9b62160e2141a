#pragma once

#include <QStringList>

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

/// The fixed choices of the broadcast set-up.
struct CollectionManager {
    static QList<Option> category();
    static QList<Option> fanClass();
    static QList<Option> Pay();
    static QList<Option> qualityList();
    static QList<Option> boradCastType();
};
