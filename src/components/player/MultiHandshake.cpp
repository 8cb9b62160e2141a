/*
 * Lets the two sides of a 1:1 broadcast agree through two slots of one shared object, where each
 * side writes its own slot and reads the other's. Once the object is synchronized the viewer
 * writes a join request, an alert puts it to the caster, and his answer goes back as a reject or
 * as the name of his stream. The viewer later names his own stream through the same call.
 */
#include "components/player/MultiHandshake.h"

#include "channel/DisplayName.h"
#include "utils/SharedObj.h"
#include "utils/Texts.h"

namespace {

const QString casterSlot = "caster";
const QString clientSlot = "client";

void tell(const QString &message)
{
    SharedObj::showAlertForSelf({Texts::notice, message, {Texts::confirm}});
}

} // namespace

MultiHandshake::MultiHandshake(RtmpConnection &connection, ChannelRef channel, User user)
    : m_channel(std::move(channel))
    , m_user(std::move(user))
    , m_soObj(connection, m_channel->casterId + "_multi")
{
    connect(&m_soObj, &RemoteSharedObject::synchronized, this, &MultiHandshake::synchronize);
}

void MultiHandshake::offerStream(const QString &streamName)
{
    m_soObj.setSlot(isCaster() ? casterSlot : clientSlot,
                    Value::record({{"action", "sendStream"}, {"streamName", streamName}}));
}

void MultiHandshake::withdraw()
{
    // Disconnected first, so that no change that follows from clearing the slot comes back to this
    // object.
    m_soObj.disconnect(this);
    if (!isCaster())
        m_soObj.setSlot(clientSlot, {});
}

/// Reads no further than the first entry that is not a deletion. So what an earlier session has left in the
/// slots, which follows the opening `Clear`, is never taken for an answer.
void MultiHandshake::synchronize(const QList<SlotChange> &changes)
{
    // For the caster, a list of "client deleted, client changed" first reports that the viewer has
    // left and then reads the new request. A change to the own slot ends the loop unread.
    for (const SlotChange &change : changes) {
        if (change.code == SlotChange::Code::Clear)
            return begin();
        if (change.code != SlotChange::Code::Delete) {
            if (change.name == (isCaster() ? clientSlot : casterSlot))
                readPartner(m_soObj.slot(change.name));
            return;
        }
        if (isCaster()) {
            if (change.name == clientSlot)
                tell("상대방이 채팅방을 \n 나갔습니다.");
            emit slotDeleted();
        }
    }
}

void MultiHandshake::begin()
{
    if (isCaster())
        return tell("상대방의 신청을 기다리고 있습니다.");
    tell("방송 수락을 기다리고 있습니다.");
    m_soObj.setSlot(clientSlot,
                    Value::record({{"action", "join"}, {"id", m_user.id}, {"nickName", m_user.nickName}}));
}

void MultiHandshake::readPartner(const Value &record)
{
    const Value action = record["action"];
    if (action == "sendStream") {
        emit streamOffered(record["streamName"].toText());
    } else if (action == "join" && isCaster()) {
        const QString question = nameWithTag(record["nickName"].toText(), record["id"].toText())
                                 + "님이\n1:1 방송을 신청 하셨습니다. \n수락 하시겠습니까?";
        SharedObj::showAlertForSelf(
            {Texts::notice, question, {"수락", Texts::cancel}, {this, &MultiHandshake::answerRequest}});
    } else if (action == "reject" && !isCaster()) {
        SharedObj::showAlertForSelfClose();
        emit rejected();
    }
}

void MultiHandshake::answerRequest(int button)
{
    // Button 0 is the first label, the acceptance; any other index rejects.
    if (button != 0)
        m_soObj.setSlot(casterSlot, Value::record({{"action", "reject"}}));
    else if (m_soObj.slot(clientSlot).isNull())
        tell("상대방을 찾을수 없습니다.");
    else
        offerStream(m_channel->casterStream);
}
