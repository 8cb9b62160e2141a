/*
 * Connects the login form to the local store and to the login itself. The form starts from the
 * stored choices, each click on a choice is stored at once, and a successful login closes the page
 * and opens the tab that was asked for, if there was one.
 */
#include "views/LoginPage.h"

#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/SharedObj.h"

namespace {

/// A choice that was never made is on, and is stored so.
bool takeChoice(const QString &key)
{
    LocalStore &store = SharedObj::getLoginInfo();
    // Null means never stored, which differs from a stored false: that one is kept and returned as
    // off.
    if (store.get(key).isNull())
        store.set(key, true);
    return store.get(key).isTruthy();
}

Login::Form storedForm()
{
    Login::Form form{.saveId = takeChoice("saveId"), .autoLogin = takeChoice("autoLogin")};
    // The id is filled in only while saveId is on; otherwise the field starts empty.
    if (form.saveId)
        form.loginId = SharedObj::getLoginInfo().get("id").toText();
    return form;
}

} // namespace

// The data is either empty or an int with the tab's index; another type makes any_cast throw.
LoginPage::LoginPage(PageStack &navigator, const std::any &data)
    : PushedPage(navigator)
    , m_bundle_contents(storedForm())
    , m_askedTab(data.has_value() ? std::optional(std::any_cast<int>(data)) : std::nullopt)
{
    connect(&m_bundle_contents, &LoginComponent::saveIdClick, this, &LoginPage::saveIdClick);
    connect(&m_bundle_contents, &LoginComponent::autoLoginClick, this, &LoginPage::autoLoginClick);
    connect(&m_bundle_contents, &LoginComponent::loginClick, this, &LoginPage::loginClick);
}

void LoginPage::saveIdClick()
{
    SharedObj::getLoginInfo().set("saveId", m_bundle_contents.contents().saveId);
}

void LoginPage::autoLoginClick()
{
    SharedObj::getLoginInfo().set("autoLogin", m_bundle_contents.contents().autoLogin);
}

void LoginPage::loginClick()
{
    const Login::Form form = m_bundle_contents.contents();
    // One complaint at a time: with both fields empty only the id is asked for.
    if (form.loginId.isEmpty())
        Alerts::tell("아이디를 입력해야 합니다.");
    else if (form.loginPw.isEmpty())
        Alerts::tell("비밀번호를 입력해야 합니다.");
    else
        Login::logIn(form, {this, &LoginPage::showWhatWasAskedFor});
}

void LoginPage::showWhatWasAskedFor()
{
    navigator().popView(rightSlide);
    // Without a tab the user is simply back on the page beneath.
    if (m_askedTab)
        Shell::current().tabs().setSelectedIndex(*m_askedTab);
}
