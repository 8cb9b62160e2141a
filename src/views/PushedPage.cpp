/*
 * Gives the pages above a tab's first page their shared behaviour: no tab bar, a right slide on
 * the way back, and a refresh on request.
 */
#include "views/PushedPage.h"

#include "platform/device/Device.h"
#include "services/Shell.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

PushedPage::PushedPage(PageStack &navigator)
    : Page(navigator, Frame::WithoutTabBar)
{
    Shell::current().setStageRemoveKeyDown();
}

void PushedPage::goBack()
{
    navigator().popView(rightSlide);
}

void PushedPage::goHome()
{
    Shell::current().tabs().setSelectedIndex(Tab::live);
    navigator().popToFirstView(rightSlide);
}

void PushedPage::refreshUserOnReturn()
{
    // The page is the connection's context, so the refreshing ends with it.
    connect(&Device::current(), &Device::cameToForeground, this, [] {
        if (URLManager::isLoggedIn())
            GlobalFunctions::requestUserInfoAPI();
    });
}
