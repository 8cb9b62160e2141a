#pragma once

#include "components/LoginComponent.h"
#include "views/PushedPage.h"

/// Logs the user in by hand, and returns him to the tab that he asked for last.
class LoginPage : public PushedPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(LoginComponent *bundle_contents READ bundle_contents CONSTANT)

public:
    explicit LoginPage(PageStack &navigator);

    LoginComponent *bundle_contents() { return &m_bundle_contents; }

private:
    void saveIdClick();
    void autoLoginClick();
    void loginClick();
    void returnToLastTab();

    LoginComponent m_bundle_contents;
};
