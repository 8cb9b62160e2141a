#pragma once

#include "components/LoginComponent.h"
#include "views/PushedPage.h"

/// Logs the user in by hand, and then shows him what he came for: the page that lies below, or the tab that
/// he asked for when the login stood in his way.
class LoginPage : public PushedPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(LoginComponent *bundle_contents READ bundle_contents CONSTANT)

public:
    LoginPage(PageStack &navigator, const std::any &data);

    LoginComponent *bundle_contents() { return &m_bundle_contents; }

private:
    void saveIdClick();
    void autoLoginClick();
    void loginClick();
    void showWhatWasAskedFor();

    LoginComponent m_bundle_contents;
    const std::optional<int> m_askedTab;
};
