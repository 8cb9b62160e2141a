#pragma once

#include "platform/ui/Popup.h"

/// The form in which a user reports another. It closes as it sends, and an alert brings the answer.
class PolicePopup : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by SharedObj")
    Q_PROPERTY(QStringList categories READ categories CONSTANT)
    /// The index of the chosen category.
    Q_PROPERTY(int group1 MEMBER m_group1 NOTIFY edited)
    Q_PROPERTY(QString subject MEMBER m_subject NOTIFY edited)
    Q_PROPERTY(QString contents MEMBER m_contents NOTIFY edited)

public:
    explicit PolicePopup(const QString &targetIdx);

    QStringList categories() const;
    Q_INVOKABLE void send();

signals:
    void edited();

private:
    const QString m_targetIdx;
    int m_group1 = 0;
    QString m_subject = "";
    QString m_contents = "";
};
