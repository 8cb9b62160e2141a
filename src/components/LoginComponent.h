#pragma once

#include "services/Login.h"

#include <QtQml/qqmlregistration.h>

/// The login form. It tells its page of the login button and the check boxes, and opens the web pages itself.
class LoginComponent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the login page")
    Q_PROPERTY(QString userId MEMBER m_userId NOTIFY changed)
    Q_PROPERTY(QString userPw MEMBER m_userPw NOTIFY changed)
    Q_PROPERTY(bool formSaveId MEMBER m_formSaveId NOTIFY saveIdClick)
    Q_PROPERTY(bool formAutoLogin MEMBER m_formAutoLogin NOTIFY autoLoginClick)
    Q_PROPERTY(bool keepsDefaultLabels READ keepsDefaultLabels CONSTANT)

public:
    explicit LoginComponent(const Login::Form &start);

    Login::Form contents() const { return {m_userId, m_userPw, m_formSaveId, m_formAutoLogin}; }
    bool keepsDefaultLabels() const;

    Q_INVOKABLE void findAccount();
    Q_INVOKABLE void createAccount();

signals:
    void changed();
    void loginClick();
    void saveIdClick();
    void autoLoginClick();

private:
    QString m_userId;
    QString m_userPw;
    bool m_formSaveId;
    bool m_formAutoLogin;
};
