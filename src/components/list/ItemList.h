#pragma once

#include "platform/core/Value.h"

#include <QObject>

#include <vector>

/// A row of the items page: what the user holds of one item, and where it is bought.
struct ItemList {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString title_sub1 MEMBER title_sub1)
    Q_PROPERTY(QString title_sub2 MEMBER title_sub2)
    Q_PROPERTY(QString itemlImg MEMBER itemlImg)
    Q_PROPERTY(bool used MEMBER used)
    Q_PROPERTY(bool isMissing MEMBER isMissing)
    Q_PROPERTY(bool item_on MEMBER item_on)

public:
    /// The hearts and the three passes of that user.
    static std::vector<ItemList> rowsOf(const Value &user);

    QString title;
    QString title_sub1;
    QString title_sub2;
    QString itemlImg;
    /// The picture is in colour.
    bool used = false;
    /// The first line says that the user has none, in grey.
    bool isMissing = false;
    /// The row offers to buy.
    bool item_on = false;
    QString storePage;
};
