/*
 * Turns what the chat reports into the room's viewer count, and lets a caster's client remove
 * intruders from a fan channel. A report of viewers first has the last one checked, then renews
 * the count; a tap on a row opens the user menu.
 */
#include "views/room/RoomAudience.h"

#include "components/chat/ChatRecords.h"
#include "utils/URLManager.h"

RoomAudience::RoomAudience(bool isCaster)
    : m_isCaster(isCaster)
{
    connect(&m_chatComponent, &Chatting::send_obj, this, &RoomAudience::setViewPeople);
    connect(&m_chatComponent, &ChattingComponent::released, &m_userPopup, &ChattingUserPopup::mouseOut);
}

void RoomAudience::join()
{
    m_moderation.forgetRequests();
    m_chatComponent.attach();
}

void RoomAudience::userPopupOpen(const Value &record, QPointF tap)
{
    if (const QString id = record["id"].toText(); !id.isEmpty() && id != ChatRecords::ownId())
        m_userPopup.open(m_isCaster, record, tap);
}

void RoomAudience::setViewPeople(const DataObjectEvent<Audience> &event)
{
    const ChannelRef channel = URLManager::channel_now_data;
    if (!channel)
        return;
    const ViewerList &viewers = *event.obj.viewPeople;
    if (m_isCaster)
        checkChatUser(viewers.last(), *channel);
    m_viewCnt = QString("%1/%2").arg(channel->shownViewerCount(viewers.rowCount())).arg(channel->userMax);
    emit viewCntChanged();
}

void RoomAudience::checkChatUser(const Value &lastViewer, const ChannelInfo &channel)
{
    const bool isIntruder = channel.channelType == "fan" && !ChatRecords::isCasters(lastViewer)
                            && lastViewer["permission"].toNumber() < channel.fanChannelLevel
                            && lastViewer["manager"] == false;
    // The remembered viewer is replaced only by another intruder, as the right side is not
    // evaluated for others. So an intruder reported twice in a row is kicked once, also if
    // harmless viewers were reported in between.
    if (isIntruder && !std::exchange(m_lastKicked, lastViewer).isSameAs(lastViewer))
        m_moderation.setKickout(lastViewer, "bugban", "부정접속으로 강퇴 되었습니다.");
}
