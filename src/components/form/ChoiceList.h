#pragma once

#include "utils/CollectionManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct PopupResult;

/// A form's field that holds one of its rows, at first the first, and opens the list pop-up for another.
class ChoiceList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a form")
    Q_PROPERTY(QString label READ label NOTIFY changed)

public:
    ChoiceList(QString title, QList<Option> rows);

    const QList<Option> &rows() const { return m_rows; }
    /// An empty row while there is no selection.
    Option selectedItem() const { return m_rows.value(m_selectedIndex); }
    int selectedIndex() const { return m_selectedIndex; }
    QString label() const { return selectedItem().label; }
    /// An index that names no row leaves the field without a selection.
    void select(int index);

    Q_INVOKABLE void setListClick();

signals:
    void changed();

private:
    void closeHandler(const PopupResult &result);

    const QString m_title;
    const QList<Option> m_rows;
    int m_selectedIndex = 0;
};
