/*
 * Keeps what the login form holds, beginning with the values handed to it, and opens the account
 * pages by name.
 */
#include "components/LoginComponent.h"

#include "utils/SharedObj.h"
#include "utils/URLManager.h"

// The password in `start` is not taken over.
LoginComponent::LoginComponent(const Login::Form &start)
    : m_userId(start.loginId)
    , m_formSaveId(start.saveId)
    , m_formAutoLogin(start.autoLogin)
{
}

bool LoginComponent::keepsDefaultLabels() const
{
    return SharedObj::isVer;
}

void LoginComponent::findAccount()
{
    URLManager::openPage("userFind");
}

void LoginComponent::createAccount()
{
    URLManager::openPage("userJoin");
}
