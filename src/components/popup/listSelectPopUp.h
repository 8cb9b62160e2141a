#pragma once

#include "platform/ui/Popup.h"
#include "utils/CollectionManager.h"

/// A list from which one row is picked; it closes with that row's `num`.
class listSelectPopUp : public Popup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ListSelectPopUp)
    QML_UNCREATABLE("Opened by SharedObj")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    listSelectPopUp(const QString &title, const QList<Option> &dataProvider);

    QStringList labels() const { return labelsOf(m_dataProvider); }
    Q_INVOKABLE void pick(int index);

private:
    QString m_title;
    QList<Option> m_dataProvider;
};
