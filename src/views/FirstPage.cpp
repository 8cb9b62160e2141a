/*
 * Locks the stage upright on construction and resets icon and keys on activation, so overrides of
 * activated() must call this one.
 */
#include "views/FirstPage.h"

#include "platform/ui/Stage.h"
#include "services/Shell.h"

FirstPage::FirstPage(PageStack &navigator)
    : Page(navigator, Frame::WithTabBar)
{
    Stage::current().lockToPortrait();
}

void FirstPage::activated()
{
    Shell::current().reSetNavigatorIcon();
    Shell::current().setStageKeyDown();
}

void FirstPage::backClickHandler()
{
    Shell::current().goToLiveList();
}
