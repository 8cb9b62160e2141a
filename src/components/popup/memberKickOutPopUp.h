#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/Popup.h"

/// Bans the viewer whose login id is typed, and closes with that id once the service has agreed.
/// Each ban that the service agrees to is handed on, also one that it agrees to after the pop-up has gone.
class memberKickOutPopUp : public Popup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MemberKickOutPopUp)
    QML_UNCREATABLE("Opened by SharedObj")
    Q_PROPERTY(QString inputNum MEMBER m_inputNum NOTIFY inputNumChanged)

public:
    memberKickOutPopUp(const Value &userList, Callback<const QString &> banned);

    Q_INVOKABLE void kick();

signals:
    void inputNumChanged();

private:
    const Value m_userList;
    const Callback<const QString &> m_banned;
    QString m_inputNum = "";
};
