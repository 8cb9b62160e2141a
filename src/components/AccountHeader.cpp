/*
 * Leads from the account header to the login, the age check and the items, and logs the user out
 * after a question.
 */
#include "components/AccountHeader.h"

#include "services/Login.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

namespace {

void logoutResultHandler(const Value &answer)
{
    if (URLManager::storeAnswer(answer))
        GlobalFunctions::setLinkURL();
}

} // namespace

AccountHeader::AccountHeader(PageStack &navigator)
    : m_navigator(navigator)
    , m_user(URLManager::login_data)
{
}

void AccountHeader::moveLoginView()
{
    m_navigator.pushView(PageId::LoginPage, leftSlide);
}

void AccountHeader::authClick()
{
    // Asks the current login data rather than `m_user`, which stays as it was when the page was
    // made.
    if (URLManager::login_data["authBirthdayAdultYN"] == "N")
        m_navigator.pushView(PageId::AdultAuthPage, leftSlide);
}

void AccountHeader::logoutClick()
{
    Alerts::ask({.message = "로그아웃을 하시겠습니까?", .title = "로그아웃"}, {this, &AccountHeader::logOut});
}

void AccountHeader::moveItemPage()
{
    if (URLManager::isLoggedIn())
        m_navigator.pushView(PageId::ItemPage, leftSlide);
    else
        Alerts::ask({Texts::loginFirst, Texts::login}, {this, &AccountHeader::moveLoginView});
}

void AccountHeader::logOut()
{
    // Bound to the shell's owner and to a free function, so that handling the answer does not
    // depend on this header, whose page is left at once.
    Login::logOut({Shell::owner(), logoutResultHandler});
    moveLoginView();
}
