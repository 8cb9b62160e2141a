#pragma once

#include "platform/ui/Popup.h"

/// Bans the viewer whose login id is typed, and closes with that id once the service has agreed.
class memberKickOutPopUp : public Popup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MemberKickOutPopUp)
    QML_UNCREATABLE("Opened by SharedObj")
    Q_PROPERTY(QString inputNum MEMBER m_inputNum NOTIFY inputNumChanged)

public:
    explicit memberKickOutPopUp(const Value &userList);

    Q_INVOKABLE void kick();

signals:
    void inputNumChanged();

private:
    const Value m_userList;
    QString m_inputNum = "";
};
