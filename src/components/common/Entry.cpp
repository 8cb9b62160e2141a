#include "components/common/Entry.h"

#include "components/common/LiveRoom.h"
#include "components/common/VodRoom.h"
#include "services/APIService.h"
#include "services/Shell.h"
#include "services/Sponsorship.h"
#include "utils/Alerts.h"
#include "utils/URLManager.h"

namespace {

/// Owns the answer of a deal request on behalf of the application, which outlives the list that asked.
struct DealUnderWay : QObject {
    explicit DealUnderWay(Entry *entry)
        : QObject(Shell::owner())
        , entry(entry)
    {
    }

    const QPointer<Entry> entry;
};

bool isDealOfAnotherUnderWay(const Entry *entry)
{
    const auto isOther = [entry](const QObject *child) {
        const auto *deal = dynamic_cast<const DealUnderWay *>(child);
        return deal && deal->entry != entry;
    };
    return std::ranges::any_of(Shell::owner()->children(), isOther);
}

void openRoomElsewhere(PageStack &stack, const std::function<std::any(const Value &)> &takeGrant,
                       const Value &answer)
{
    // Much may have changed meanwhile: the user may have logged out, or started a broadcast of his own.
    if (!Shell::current().broadCastCall())
        return;
    stack.pushView(PageId::BroadcastingViewPage, takeGrant(answer));
    TabNavigator &tabs = Shell::current().tabs();
    for (int tab = Tab::live; tab <= Tab::settings; ++tab) {
        if (&tabs.stack(tab) == &stack)
            tabs.setSelectedIndex(tab);
    }
}

void askToBuyHearts(QObject *owner, const Value &answer)
{
    Alerts::ask({Alerts::messageOf(answer)}, {owner, [] { URLManager::openPage("storeCoin"); }});
}

/// What the user can still do about a refusal that his list is no longer there to meet.
void refusedElsewhere(const Value &answer)
{
    const Value code = answer["return"]["code"];
    // Only the list could take up its offer to pay; nothing has been agreed to yet.
    if (code == "needCoin" || code == "needFan" || code == "needVodPurchase")
        return;
    if (Sponsorship::lacksHearts(answer))
        askToBuyHearts(Shell::owner(), answer);
    else
        Alerts::tellMessage(answer);
}

} // namespace

EntryPlace EntryPlace::onPage(Page &page)
{
    return {
        .stack = [&page]() -> PageStack & { return page.navigator(); },
        .offersAgeCheck = true,
        .hasHostLeft = [&page] { return Shell::current().tabs().selectedStack().top().page != &page; },
    };
}

EntryPlace EntryPlace::inRoom(LiveRoom &room)
{
    return {
        .isInRoom = true,
        .stack = [&room]() -> PageStack & { return room.pageStack(); },
        .hasHostLeft = [&room] { return room.hasLeft(); },
    };
}

EntryPlace EntryPlace::inRoom(VodRoom &room)
{
    return {
        .isInRoom = true,
        .busyText = "VOD 재생 준비 중 입니다.",
        .stack = [&room]() -> PageStack & { return room.pageStack(); },
        .offersAgeCheck = true,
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
    // A room that is being left takes no more entries.
    if (m_place.isInRoom && m_place.hasHostLeft())
        return false;
    // An entry whose list has gone is still under way until its answer has come.
    if (enter_view_on || isDealOfAnotherUnderWay(this)) {
        Alerts::tell(m_place.busyText);
        return false;
    }
    if (!isAdult || URLManager::login_data["authBirthdayAdultYN"] != "N")
        return true;

    const QString adultsOnly = "19금 방송입니다. 성인 인증 후 시청이 가능합니다.";
    if (m_place.offersAgeCheck) {
        Alerts::ask({adultsOnly, "인증하기"},
                    {this, [this] { m_place.stack().pushView(PageId::AdultAuthPage); }});
    } else {
        Alerts::tell(adultsOnly);
    }
    return false;
}

void Entry::deal(const QString &route, const Value &fields, AnswerHandler granted, AnswerHandler refused,
                 GrantTaker takeGrant)
{
    auto *underWay = new DealUnderWay(this);
    const QPointer<Entry> entry(this);
    // Whether the list that asked is still there to take the answer.
    const auto ended = [entry, underWay] {
        delete underWay;
        if (!entry)
            return false;
        entry->enter_view_on = false;
        emit entry->requestRunning(false);
        return !entry->m_place.hasHostLeft();
    };
    // The stacks live as long as the application, the list's place perhaps not.
    const auto onResult = [=, stack = &m_place.stack()](const Value &answer) {
        const bool isHere = ended();
        if (!URLManager::storeAnswer(answer))
            return;
        if (!isHere && APIService::isSuccess(answer) && entry && entry->m_place.isInRoom) {
            // The room that asked is on its way out, with its lists: the next may open only once it has gone.
            QObject::connect(
                entry, &QObject::destroyed, Shell::owner(),
                [=] { openRoomElsewhere(*stack, takeGrant, answer); }, Qt::QueuedConnection);
            return;
        }
        if (!isHere && APIService::isSuccess(answer))
            return openRoomElsewhere(*stack, takeGrant, answer);
        if (!isHere)
            return refusedElsewhere(answer);
        entry->enter_view_on = APIService::isSuccess(answer);
        entry->enter_view_on ? granted(answer) : refused(answer);
    };
    const auto onFault = [ended](const Value &) {
        ended();
        Alerts::tell("서버와의 연결이 좋지 않습니다.");
    };
    enter_view_on = true;
    emit requestRunning(true);
    APIService::send(route, fields, {underWay, onResult}, {underWay, onFault});
}

void Entry::offerHeartStore(const Value &answer)
{
    askToBuyHearts(this, answer);
}
