/*
 * Runs one visit to a channel's chat over a ChatLink. connect() clears the last visit and builds
 * the link; after that the two synchronisation handlers drive the work. The list object brings
 * viewers, orders in the user's own record and the end of the stay, while the chat object brings
 * lines and switches. The user's own doings go out as lines or slot changes. On leaving,
 * disconnect() drops the visit object first and keeps the link until the leaving is confirmed,
 * fails or times out; end() then drops what is left and emits `close`.
 */
#include "components/common/Chatting.h"

#include "components/chat/ChatLink.h"
#include "components/chat/ChatRecords.h"
#include "services/APIService.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/ParamUtil.h"
#include "utils/URLManager.h"

using namespace ChatRecords;
using Code = SlotChange::Code;

namespace {

constexpr auto muteLength = 5min;
constexpr auto leavePatience = 3s;
constexpr int vipLevel = 5;
/// The switches of the chat object that a newcomer takes from the slots stored before he came.
const char *const storedSwitches[] = {"freeze", "adminFreeze", "adminBlind"};

/// An action in the user's own record that ends his stay.
struct Dismissal {
    CloseType closeType;
    /// The user's client gives up its slot itself.
    bool isKick = false;
};

const QHash<QString, Dismissal> dismissals{
    {"kickOut", {.closeType = CloseType::kickoutClose, .isKick = true}},
    {"bugKickOut", {.closeType = CloseType::bugKickoutClose, .isKick = true}},
    {"heartKickOut", {.closeType = CloseType::heartKickoutClose, .isKick = true}},
    {"userBlock", {.closeType = CloseType::kickoutClose}},
    {"userFlick", {.closeType = CloseType::userFlick}},
    {"userUpdate", {.closeType = CloseType::userUpdate}},
};

} // namespace

Chatting::Chatting() = default;
Chatting::~Chatting() = default;

void Chatting::connect()
{
    const ChannelRef channel = URLManager::channel_now_data;
    if (!channel)
        return;
    // Must come before the rules start, since it stops their timers as well as the old link.
    distory();
    m_userListArr.clear();
    m_caster = channel->casterId;
    m_casterNick = channel->casterNickName;
    m_kickOut = false;
    m_rules.start();
    // m_rules.start() has lifted the lock without going through setCasterFreeze(), so the signal
    // is sent here.
    emit casterFreezeChanged();

    m_visit = std::make_unique<QObject>();
    m_link = makeLater<ChatLink>(*channel);
    QObject::connect(m_link.get(), &ChatLink::listSynchronized, this, &Chatting::listSynchronized);
    QObject::connect(m_link.get(), &ChatLink::chatSynchronized, this, &Chatting::chatSynchronized);
    // Only a leaving asks for the end of the connection. Any other end leaves a chat that hears nobody,
    // and so closes the room.
    QObject::connect(m_link.get(), &ChatLink::dropped, this,
                     [this] { end(m_leaveTimer.isRunning() ? CloseType::userOut : CloseType::userFlick); });
    QObject::connect(m_link.get(), &ChatLink::overflowed, this, [this] { end(CloseType::userFlick); });
}

void Chatting::disconnect()
{
    // A second call while the first is waiting must not start the three seconds again.
    if (m_leaveTimer.isRunning())
        return;
    if (!soList() || !m_link->isConnected())
        return end(CloseType::userOut);
    // From here canSend() is false, and listSynchronized() heeds only the deletion of the user's
    // or the caster's slot.
    m_visit.reset();
    // Removing the slot comes back as a Delete of the user's own name, which ends the stay. The
    // timer covers the case where it does not come.
    soList()->setSlot(ownId(), nullptr);
    m_leaveTimer.startOnce(leavePatience);
}

void Chatting::distory()
{
    m_rules.stop();
    m_muteTimer.stop();
    m_leaveTimer.stop();
    m_visit.reset();
    m_link.reset();
}

void Chatting::end(CloseType closeType)
{
    // Everything is down before the signal goes out, so a receiver may call connect() at once
    // without its new visit being torn down here.
    distory();
    emit close({closeType});
}

RemoteSharedObject *Chatting::soList() const
{
    return m_link ? m_link->soList() : nullptr;
}

bool Chatting::isCaster() const
{
    return m_caster == ownId();
}

void Chatting::setCasterFreeze(bool isFrozen)
{
    m_rules.casterFreeze = isFrozen;
    emit casterFreezeChanged();
}

// Sending

void Chatting::addMessage(const QString &text)
{
    using enum SendRules::Sender;
    const Value refusal = m_rules.refusalFor(isCaster() ? Caster : isUserManager() ? Manager : Viewer);
    if (refusal.isNull())
        sendLine(messageLine(text));
    else
        addMsg(refusal);
}

bool Chatting::canSend() const
{
    return visit() && m_link && m_link->isConnected();
}

void Chatting::infoMessage(const QString &code, const Value &data)
{
    if (!m_link || !m_link->isConnected())
        return;
    if (code == "pay") {
        sendLine(payLine(data, m_caster, m_casterNick));
        // The action makes the other clients copy the new permission into this user's row.
        changeOwnRecord({{"action", "valueChange"}, {"permission", ownFanLevel()}});
    } else if (code == "freeze" && m_link->soChat()) {
        // Writes the present state of the lock, so casterFreeze must be set before this is called.
        m_link->soChat()->setSlot("freeze", freeze(casterFreeze()));
    } else if (const Value line = infoLine(code); !line.isNull()) {
        sendLine(line);
    }
}

void Chatting::sendLine(const Value &line)
{
    if (m_link)
        m_link->addMessage(line);
}

void Chatting::memberKickOut(const QString &id, const QString &action)
{
    // Replaces the whole record with the action alone. That viewer's client acts on it in obey();
    // in the others it has no id, so ViewerList passes over it and the row stays until the slot is
    // deleted.
    if (soList())
        soList()->setSlot(id, Value::record({{"action", action}}));
}

void Chatting::changeOwnRecord(std::initializer_list<Value::Entry> fields)
{
    // Builds on the stored record, so that the fields not named here are kept. Without such a
    // record nothing is written.
    if (const Value record = soList() ? soList()->slot(ownId()) : Value(); record.isRecord())
        soList()->setSlot(ownId(), record.with(fields));
}

// The chat object

void Chatting::chatSynchronized(const QList<SlotChange> &changes)
{
    for (const auto &[code, name, isStored] : changes) {
        // enterChat() deals with the object as a whole, so the rest of the batch is dropped.
        if (code == Code::Clear)
            return enterChat();
        if (isStored) {
            readStored(name);
            continue;
        }
        // Only reports the close and leaves the link up, unlike the case below.
        if (name == "castStop")
            return emit close({CloseType::adminClose});
        // end() lets go of `m_link`, so the loop must not go on to the next change.
        if (name == "channelFlick")
            return end(CloseType::casterClose);

        const bool isLine = ChatLink::isLineSlot(name);
        if (isLine && isCaster())
            m_link->purgeBefore(name);
        // Has to be read before forgetLine() lets go of the slot.
        const Value slot = m_link->soChat()->slot(name);
        // Only the caster purges, so the others let go of each line once it is shown.
        if (isLine && !isCaster())
            m_link->forgetLine(name);
        if (!slot.isRecord())
            continue;
        if (isLine)
            receiveLine(slot);
        else if (name != "adminBlind" || slot["action"] != "bj")
            switchChanged(name, slot["value"].isTruthy());
    }
}

void Chatting::enterChat()
{
    // The caster writes the opening lock instead of reading what is stored.
    if (isCaster())
        return m_link->soChat()->setSlot("freeze", openingFreeze());
    m_link->forgetAllLines();
    for (const char *name : storedSwitches)
        readStored(name);
}

void Chatting::readStored(const QString &name)
{
    if (isCaster())
        return;
    if (ChatLink::isLineSlot(name))
        return m_link->forgetLine(name);
    // A stored switch that is off is passed over, so a newcomer is not greeted with the notice of
    // a release.
    if (std::ranges::find(storedSwitches, name) != std::end(storedSwitches)
        && m_link->soChat()->slot(name)["value"].isTruthy())
        switchChanged(name, true);
}

void Chatting::switchChanged(const QString &name, bool isOn)
{
    if (name == "freeze") {
        setCasterFreeze(isOn);
        addMsg(localLine(name, isOn));
    } else if (name == "adminFreeze") {
        m_rules.adminFreeze = isOn;
        addMsg(localLine(name, isOn));
    } else if (name == "adminBlind") {
        GlobalVars::adminBlind = isOn;
        addMsg(localLine(isOn ? "adminBlind" : "adminBlindReleased"));
    }
}

void Chatting::receiveLine(const Value &line)
{
    if (line["id"] == "admin" && line["msgTarget"] == "caster" && !isCaster())
        return;
    // The caster's client holds a pay line back until the check has been answered; for the other
    // viewers it goes straight to addMsg().
    if (line["action"] == "pay" && isCaster())
        checkPayment(line);
    else if (line["action"] == "msg" && line["base64YN"] == "Y")
        addMsg(line.with({{"msg", ParamUtil::paramBase64Decoder(line["msg"].toText())}}));
    else
        addMsg(line);
}

void Chatting::checkPayment(const Value &line)
{
    const Value fields = GlobalFunctions::returnCommonParams().with({
        {"param[fromUserId]", line["id"]},
        {"param[fromUserIdx]", line["idx"]},
        {"param[dealIdx]", line["dealIdx"]},
        {"param[coin]", line["pay"]},
    });
    // Owned by the visit, so that the answer cannot act on a later one.
    APIService::send("checkValidDeal", fields,
                     {visit(), [this, line](const Value &answer) { checkValidDealHandler(answer, line); }});
}

// The list object

void Chatting::listSynchronized(const QList<SlotChange> &changes)
{
    const QString self = ownId();
    // The viewer list takes what comes between the user's own concerns in one go.
    std::vector<ViewerList::Change> rows;
    // Empties `rows` as it hands them over, so no change is applied twice. It is called before
    // each step that may end the stay or send signals, so that the list is up to date by then.
    const auto takeRows = [&] { m_userListArr.apply(std::exchange(rows, {}), m_caster); };
    for (const auto &[code, name, isStored] : changes) {
        // Tested before the visit, because a user who is leaving waits for just this. It also
        // precedes the caster's test, so a caster who leaves gets userOut, not casterClose.
        if (code == Code::Delete && name == self) {
            takeRows();
            // After a kick, obey() has already emitted the close with its own reason.
            if (!m_kickOut)
                end(CloseType::userOut);
            return;
        }
        if (code == Code::Delete && name == m_caster) {
            takeRows();
            return end(CloseType::casterClose);
        }
        // One who is leaving only waits for his slot to go.
        if (!visit() || code == Code::Reject)
            continue;

        if (code == Code::Clear) {
            takeRows();
            // This emits `joined`, whose receivers may leave the chat, so the visit is tested
            // again for each change.
            enterList();
        } else if (code == Code::Delete) {
            rows.push_back({.leaverId = name});
        } else if (const Value record = soList()->slot(name); !record.isNull()) {
            if (name == self) {
                takeRows();
                // The user has been sent away: the rest of the batch and the `send_obj` below are
                // skipped.
                if (!obey(record))
                    return;
            }
            rows.push_back({.record = record});
        }
    }
    takeRows();
    if (visit())
        emit send_obj({{.viewPeople = &m_userListArr}});
}

void Chatting::enterList()
{
    m_link->addClient(viewerRecord(m_rules.isMute));
    // Emitted before the info lines below, which reach the chat only after the entry.
    emit joined();
    if (isCaster())
        return;
    // A manager of level 5 is announced as a manager only.
    if (isUserManager())
        infoMessage("managerIn");
    else if (ownFanLevel().looselyEquals(vipLevel))
        infoMessage("vipIn");
}

bool Chatting::obey(const Value &ownRecord)
{
    const QString action = ownRecord["action"].toText();
    if (const auto dismissal = dismissals.find(action); dismissal != dismissals.end()) {
        if (dismissal->isKick) {
            // Set before the slot is given up, because the deletion comes back to
            // listSynchronized().
            m_kickOut = true;
            soList()->setSlot(ownId(), nullptr);
        }
        // Goes out before `close`, whose receivers may take the link down.
        infoMessage(action);
        emit close({dismissal->closeType});
        return false;
    }

    Value fan = URLManager::live_watch_data["fan"];
    if (action == "manager") {
        const bool isManager = isSet(ownRecord["manager"]);
        fan.set("toUserManagerYN", isManager ? "Y" : "N");
        fan.set("fanLevel", ownRecord["permission"]);
        infoMessage(isManager ? "managerOn" : "managerOff");
    } else if (action == "valueChange") {
        fan.set("fanLevel", ownRecord["permission"]);
    } else if (action == "userMute") {
        setMuted(isSet(ownRecord["mute"]));
    }
    return true;
}

// A mute that comes while the timer runs neither extends it nor sends a second line: one repeated
// after two minutes still leaves three of the five.
void Chatting::setMuted(bool isMuted)
{
    m_rules.isMute = isMuted;
    if (!isMuted) {
        m_muteTimer.stop();
        infoMessage("muteOff");
    } else if (!m_muteTimer.isRunning()) {
        m_muteTimer.startOnce(muteLength);
        infoMessage("muteOn");
    }
}

void Chatting::muteEnded()
{
    // Lifted at once, so the user can write without waiting for his record to come round.
    m_rules.isMute = false;
    // The record may carry a payment's or an appointment's action since; the end must read as a mute's.
    changeOwnRecord({{"action", "userMute"}, {"mute", false}});
}
