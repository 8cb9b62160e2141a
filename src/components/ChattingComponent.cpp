/*
 * Runs the room's chat panel on top of the `Chatting` engine, which delivers lines through
 * `addMsg` and payment checks through `checkValidDealHandler`. The button handlers work on
 * `URLManager::channel_now_data` and do nothing if no channel is set. Callbacks that touch the
 * panel are bound to `visit()`, while answers that matter beyond the room are bound to
 * `Shell::owner()`. The input follows both its own focus and the device's keyboard signals, which
 * can report the same change twice.
 */
#include "components/ChattingComponent.h"

#include "platform/device/Device.h"
#include "services/APIService.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

constexpr auto heartLength = 3s;

// Touches no panel, so it can still report the result after the user has left the room.
void bookmarkAnswered(const Value &answer)
{
    if (!URLManager::storeAnswer(answer))
        return Alerts::tell(Texts::noAnswer);
    if (!APIService::isSuccess(answer))
        return Alerts::tell(Alerts::messageOf(answer), Texts::ok);
    URLManager::bookmark_data = answer["array"];
    Alerts::tell("즐겨찾기에 추가 했습니다.", Texts::ok);
}

} // namespace

ChattingComponent::ChattingComponent(ChatPanelHost &broadcast_view)
    : m_broadcast_view(broadcast_view)
{
    const Device *device = &Device::current();
    // Written with `QObject::` because the engine's own `connect()`, which `attach` calls, hides
    // the inherited one.
    QObject::connect(device, &Device::softKeyboardActivated, this, [this] {
        if (m_isInputFocused)
            softKeyboardCame();
    });
    QObject::connect(device, &Device::softKeyboardDeactivated, this, &ChattingComponent::softKeyboardWent);
}

void ChattingComponent::attach()
{
    // Cleared before connecting, so that no line of the new connection is lost.
    m_msgListArr.clear();
    connect();
}

void ChattingComponent::detach()
{
    setInputText({});
    m_msgListArr.clear();
    userListArr()->clear();
    disconnect();
}

// The engine's hooks

void ChattingComponent::addMsg(const Value &line)
{
    if (line["action"] == "pay") {
        // A payment while the heart is up counts on, say from 1 to 2, so the value changes and the
        // heart can start anew. The timer sets it back to 0.
        setHeartBeat(m_heartBeat + 1);
        m_heartTimer.startOnce(heartLength);
    } else if (line["action"] == "display") {
        emit send_display_message({{.displayMsg = line["msg"].toText()}});
    }
    // Stands after the signal above, so that it also holds if a slot there has ended the visit.
    if (visit())
        m_msgListArr.add(line);
    emit catchBlind();
}

// The line of a payment is added only once the answer confirms the deal. A failed deal leads to a
// kick if the answer names the payer by `id` or `idx`; otherwise the line is silently dropped.
void ChattingComponent::checkValidDealHandler(const Value &answer, const Value &payLine)
{
    const Value payer = answer["data"];
    if (APIService::isSuccess(answer))
        addMsg(payLine);
    else if (payer["id"].isTruthy() || payer["idx"].isTruthy())
        m_broadcast_view.setKickout(payer, "heartban", "부정사용으로 강퇴 되었습니다.");
}

void ChattingComponent::setHeartBeat(int beat)
{
    m_heartBeat = beat;
    emit heartBeatChanged();
}

// The room's buttons

void ChattingComponent::chatFreeze()
{
    setCasterFreeze(!casterFreeze());
    infoMessage("freeze");
}

void ChattingComponent::heartPopupHandler()
{
    const ChannelRef channel = URLManager::channel_now_data;
    if (!channel)
        return;
    const auto closed = [this](const PopupResult &result) {
        if (result.commit)
            infoMessage("pay", result.data);
    };
    // Tied to the visit, so that a pop-up closed after it sends no payment message into another
    // room.
    SharedObj::openMyAlertForHeart(channel->idx, {visit(), closed}, m_broadcast_view.currentOrient());
}

void ChattingComponent::recommendHandler()
{
    const ChannelRef channel = URLManager::channel_now_data;
    if (!channel)
        return;
    // The answer is handled in two layers. `storeAnswer` runs for it even after the room is left,
    // but `recommended`, which writes the watch data and sends a message, runs only while this
    // visit lasts.
    const Callback<const Value &> duringVisit{visit(), [this](const Value &answer) { recommended(answer); }};
    const auto answered = [duringVisit](const Value &answer) {
        if (URLManager::storeAnswer(answer))
            duringVisit(answer);
    };
    APIService::send("dealLive",
                     GlobalFunctions::returnCommonParams().with(
                         {{"param[action]", "recom"}, {"param[mediaCode]", channel->idx}}),
                     {Shell::owner(), answered});
}

void ChattingComponent::recommended(const Value &answer)
{
    // Stored before the check for success, so a refusal updates it too.
    URLManager::live_watch_return = answer["return"];
    if (!APIService::isSuccess(answer))
        return Alerts::tell("추천은 하루에 한번밖에 할수 없습니다.", Texts::ok);
    // Without a grant the engine would take the viewer for a caster.
    if (answer["data"].isRecord())
        URLManager::live_watch_data = answer["data"];
    infoMessage("recommend");
}

void ChattingComponent::addMarkList()
{
    const ChannelRef channel = URLManager::channel_now_data;
    if (!channel)
        return;
    APIService::send("bookmark",
                     GlobalFunctions::returnCommonParams().with(
                         {{"param[action]", "write"}, {"param[set][toUserIdx]", channel->casterIdx}}),
                     {Shell::owner(), bookmarkAnswered});
}

void ChattingComponent::kickout()
{
    // A copy of the list as it is now. The pop-up works on it while viewers come and go, which is
    // why `banned` looks each id up again.
    const std::vector<Value> viewers = userListArr()->records();
    if (viewers.size() <= 1)
        return;
    // The visit ends the pop-up, and the kicks of the bans that are agreed to after it. One who has left
    // meanwhile has no slot to be kicked from.
    const auto banned = [this](const QString &id) {
        if (soList() && !soList()->slot(id).isNull())
            memberKickOut(id);
    };
    SharedObj::openMyAlertForKick(caster(), Value::list(viewers), {visit(), banned},
                                  {visit(), [](const PopupResult &) {}});
}

// Size

void ChattingComponent::setCurrentState(State state)
{
    if (std::exchange(m_currentState, state) != state)
        emit sizeChanged();
}

void ChattingComponent::setChatSize(bool isFull)
{
    if (std::exchange(m_chatSize, isFull) != isFull)
        emit sizeChanged();
}

void ChattingComponent::chatSizeCont()
{
    // `m_chatSize` still has the old size here, because the room flips it on the signal that
    // follows. From full size the input row goes first and then the panel shrinks; the next call
    // brings the row back.
    setCurrentState(m_chatSize ? State::chatOff : State::chatOn);
    emit chatSmall();
}

// The input

void ChattingComponent::setInputText(const QString &text)
{
    m_inputText = text;
    emit inputTextChanged();
}

void ChattingComponent::sendInput()
{
    // What cannot go out yet stays for the user to send again.
    if (m_inputText.isEmpty() || !canSend())
        return;
    // Copied first, since `setInputText` empties the member.
    const QString text = m_inputText;
    setInputText({});
    addMessage(text);
}

void ChattingComponent::setInputFocused(bool isFocused)
{
    // Set before the calls below: `softKeyboardCame` may request the keyboard, and the device's
    // signal for it is ignored unless the focus is already noted.
    m_isInputFocused = isFocused;
    if (isFocused)
        softKeyboardCame();
    else
        softKeyboardWent();
}

void ChattingComponent::softKeyboardCame()
{
    // Updated even if the keyboard is already noted as up, though no signal tells of it then.
    m_softKeyboard_height = Shell::current().getSoftKeyboardY();
    if (m_hasSoftKeyboard)
        return;
    // A top edge of 0 means that there is no keyboard yet. It is only requested here, and
    // `softKeyboardActivated` leads back to this method to announce it with a real height.
    if (m_softKeyboard_height == 0)
        return Device::current().requestSoftKeyboard();
    m_hasSoftKeyboard = true;
    emit softKeyboardChanged();
    emit softKeyActivate({m_softKeyboard_height});
}

void ChattingComponent::softKeyboardWent()
{
    // Losing the focus and the device's signal both lead here. The first call clears the flag and
    // the second returns, so the room hears of it once.
    if (!std::exchange(m_hasSoftKeyboard, false))
        return;
    emit softKeyboardChanged();
    emit softKeyDeactivate({Shell::current().getSoftKeyboardY()});
}
