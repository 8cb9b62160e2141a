#include "components/common/LiveEntry.h"

#include "components/common/LiveRoom.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

void watch(const ChannelRef &channel)
{
    channel->setStream(URLManager::live_watch_data["media"]);
    URLManager::channel_now_data = channel;
}

} // namespace

LiveEntry::LiveEntry(EntryPlace place, QStringList storeCodes)
    : Entry(std::move(place))
    , m_storeCodes(std::move(storeCodes))
{
}

void LiveEntry::enter(const ChannelInfoEvent &event)
{
    const ChannelRef &channel = event.channelInfo;
    if (!admits(channel->isAdult == "Y") || !hasRoomFor(*channel))
        return;
    if (channel->isPwd == "Y")
        askPassword(channel);
    else
        requestStartWatchAPI(channel, "watch");
}

bool LiveEntry::hasRoomFor(const ChannelInfo &channel)
{
    const bool isFull = channel.users >= channel.userMax;
    const bool lacksPass = URLManager::login_data["purchaseItemArray"]["entUnlimit"]["useYN"] == "N";
    if (channel.isOneToOne() && place().isInRoom) {
        // Full or not: the room would keep its viewer's role, and play it without handshake or payment.
        Alerts::tell("방송 시청 중에는 1:1방에 입장하실 수 없습니다.");
    } else if (isFull && channel.isOneToOne()) {
        Alerts::tell("풀방 입니다. 입장하실 수 없습니다.");
    } else if (isFull && lacksPass) {
        Alerts::ask({"풀방입니다. 풀방 입장권을 구매 하시겠습니까?", "구매하기"},
                    {this, [] { URLManager::openPage("storeEntUnlimit"); }});
    } else {
        return true;
    }
    return false;
}

void LiveEntry::askPassword(const ChannelRef &channel)
{
    const auto onClosed = [this, channel](const PopupResult &temp_pwd) {
        if (temp_pwd.commit)
            requestStartWatchAPI(channel, "watch", temp_pwd.data.toText());
        else
            enter_view_on = false;
    };
    enter_view_on = true;
    SharedObj::nativeTextinputDigStart("비밀번호를 입력하세요", {this, onClosed});
}

void LiveEntry::requestStartWatchAPI(const ChannelRef &channel, const QString &action, const QString &extra)
{
    Value fields = GlobalFunctions::returnCommonParams().with(
        {{"param[action]", action}, {"param[mediaCode]", channel->idx}});
    if (!extra.isEmpty())
        fields.set(action == "watch" ? "param[password]" : "param[coin]", extra);

    const auto onGrant = [this, channel](const Value &answer) {
        URLManager::live_watch_data = answer["data"];
        emit granted(channel);
    };
    const auto takeGrant = [channel](const Value &answer) -> std::any {
        URLManager::live_watch_data = answer["data"];
        watch(channel);
        return channel;
    };
    deal("dealLive", fields, {this, onGrant},
         {this, std::bind_front(&LiveEntry::banWatchHandler, this, channel)}, takeGrant);
}

void LiveEntry::banWatchHandler(const ChannelRef &channel, const Value &answer)
{
    const Value refusal = URLManager::live_watch_return = answer["return"];
    const QString code = refusal["code"].toText();
    if (m_storeCodes.contains(code)) {
        offerHeartStore(answer);
    } else if (code == "needCoin" || code == "needFan") {
        const Value temp_coin = code == "needCoin" ? refusal["media"]["onAirCoin"] : refusal["coin"];
        const auto pay = [this, channel, temp_coin] {
            requestStartWatchAPI(channel, "spon", temp_coin.toText());
        };
        Alerts::ask({Alerts::messageOf(answer)}, {this, pay});
    } else {
        Alerts::tellMessage(answer);
        if (code == "fail")
            emit failed();
    }
}

void LiveEntry::pushRoom(PageStack &navigator, const ChannelRef &channel)
{
    watch(channel);
    navigator.pushView(PageId::BroadcastingViewPage, channel);
    enter_view_on = false;
}

void LiveEntry::switchRoom(LiveRoom &room, const ChannelRef &channel)
{
    // While the old channel is being left, an answer about it may still take the grant's slot.
    const auto stopLive = [this, &room, channel, grant = URLManager::live_watch_data] {
        if (room.hasLeft())
            return;
        URLManager::live_watch_data = grant;
        watch(channel);
        room.setChannelInfo(channel);
        room.initBroadcastingView();
        enter_view_on = false;
    };
    room.leaveChannel({this, stopLive});
}
