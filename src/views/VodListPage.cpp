#include "views/VodListPage.h"

VodListPage::VodListPage(PageStack &navigator)
    : FirstPage(navigator)
{
    m_vodListComponent.init();
}
