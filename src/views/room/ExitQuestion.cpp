/*
 * Puts the exit question and remembers until the answer whether the heart store was the reason. A
 * yes opens the store first, then confirms the exit or, if the application server is down and no
 * start is under way, connects to it instead.
 */
#include "views/room/ExitQuestion.h"

#include "services/AppService.h"
#include "utils/Alerts.h"
#include "utils/URLManager.h"

void ExitQuestion::ask(const RoomRole &role, bool isStarting)
{
    m_isStarting = isStarting;
    if (role.isPreview())
        show("방송을 취소하시겠습니까?");
    else if (role.isVodViewer())
        show("VOD 시청을 종료하시겠습니까?");
    else
        show("방송(시청)을 종료하시겠습니까?");
}

void ExitQuestion::askForHeartStore()
{
    m_isHeart = true;
    m_isStarting = false;
    show("하트 구매페이지로 이동합니다.\n구매페이지 이동 시 방송(시청)이 종료됩니다.");
}

void ExitQuestion::completeHandOff()
{
    // Clearing the flag while reading it keeps a second call from opening the store again.
    if (std::exchange(m_isHeart, false))
        URLManager::openPage("storeCoin");
}

void ExitQuestion::show(const QString &message)
{
    Alerts::ask({message}, {this, &ExitQuestion::agreed}, {this, [this] { m_isHeart = false; }});
}

void ExitQuestion::agreed()
{
    completeHandOff();
    if (m_isStarting || AppService::getApp().isConnected())
        emit confirmed();
    else
        AppService::connect();
}
