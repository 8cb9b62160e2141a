#pragma once

#include "platform/core/Value.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class PageStack;

/// The head of the settings and the menu: a guest's way to the login, or the user as he was when the page
/// was made, with his age badge and the logout.
class AccountHeader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a page")
    Q_PROPERTY(bool logincomp READ logincomp CONSTANT)
    Q_PROPERTY(QString loginId READ loginId CONSTANT)
    Q_PROPERTY(QString loginNick READ loginNick CONSTANT)
    Q_PROPERTY(bool isAgeChecked READ isAgeChecked CONSTANT)
    Q_PROPERTY(bool adult_auth_visible READ logincomp CONSTANT)
    Q_PROPERTY(QString adult_auth_txt READ adult_auth_txt CONSTANT)

public:
    explicit AccountHeader(PageStack &navigator);

    bool logincomp() const { return !m_user.isNull(); }
    QString loginId() const { return m_user["id"].toText(); }
    QString loginNick() const { return m_user["nick"].toText(); }
    bool isAgeChecked() const { return m_user["authBirthdayAdultYN"] == "Y"; }
    QString adult_auth_txt() const { return isAgeChecked() ? "인증됨" : "미인증"; }

    Q_INVOKABLE void moveLoginView();
    Q_INVOKABLE void authClick();
    Q_INVOKABLE void logoutClick();
    /// A guest is asked to log in first.
    void moveItemPage();

private:
    void logOut();

    PageStack &m_navigator;
    const Value m_user;
};
