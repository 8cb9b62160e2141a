#include "components/common/Entry.h"

#include "components/common/LiveRoom.h"
#include "components/common/VodRoom.h"
#include "services/APIService.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/URLManager.h"

EntryPlace EntryPlace::onPage(Page &page)
{
    return {
        .ageCheckStack = [&page]() -> PageStack & { return page.navigator(); },
        .hasHostLeft = [&page] { return Shell::current().tabs().selectedStack().top().page != &page; },
    };
}

EntryPlace EntryPlace::inRoom(LiveRoom &room)
{
    return {.isInRoom = true, .hasHostLeft = [&room] { return room.hasLeft(); }};
}

EntryPlace EntryPlace::inRoom(VodRoom &room)
{
    return {
        .isInRoom = true,
        .busyText = "VOD 재생 준비 중 입니다.",
        .ageCheckStack = [&room]() -> PageStack & { return room.pageStack(); },
        .hasHostLeft = [&room] { return room.hasLeft(); },
    };
}

Entry::Entry(EntryPlace place)
    : m_place(std::move(place))
{
}

bool Entry::admits(bool isAdult)
{
    if (!m_place.isInRoom && !Shell::current().broadCastCall())
        return false;
    if (enter_view_on) {
        Alerts::tell(m_place.busyText);
        return false;
    }
    if (!isAdult || URLManager::login_data["authBirthdayAdultYN"] != "N")
        return true;

    const QString adultsOnly = "19금 방송입니다. 성인 인증 후 시청이 가능합니다.";
    if (m_place.ageCheckStack) {
        Alerts::ask({adultsOnly, "인증하기"},
                    {this, [this] { m_place.ageCheckStack().pushView(PageId::AdultAuthPage); }});
    } else {
        Alerts::tell(adultsOnly);
    }
    return false;
}

void Entry::deal(const QString &route, const Value &fields, AnswerHandler granted, AnswerHandler refused)
{
    const auto onResult = [this, granted, refused](const Value &answer) {
        emit requestRunning(false);
        const bool isOfUse = URLManager::storeAnswer(answer) && !m_place.hasHostLeft();
        enter_view_on = isOfUse && APIService::isSuccess(answer);
        if (isOfUse)
            enter_view_on ? granted(answer) : refused(answer);
    };
    const auto onFault = [this](const Value &) {
        Alerts::tell("서버와의 연결이 좋지 않습니다.");
        enter_view_on = false;
        emit requestRunning(false);
    };
    enter_view_on = true;
    emit requestRunning(true);
    APIService::send(route, fields, {this, onResult}, {this, onFault});
}

void Entry::offerHeartStore(const Value &answer)
{
    Alerts::ask({Alerts::messageOf(answer)}, {this, [] { URLManager::openPage("storeCoin"); }});
}
