#include "services/Shell.h"

namespace {

Shell *currentShell = nullptr;

} // namespace

Shell::Shell()
{
    Q_ASSERT(!currentShell);
    currentShell = this;
}

Shell::~Shell()
{
    currentShell = nullptr;
}

Shell &Shell::current()
{
    Q_ASSERT(currentShell);
    return *currentShell;
}

void Shell::goToLiveList()
{
    mainNavi().pushView(PageId::LiveListPage, mainNavi().top().kept);
    tabs().setSelectedIndex(Tab::live);
}
