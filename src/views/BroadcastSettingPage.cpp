/*
 * Fills a form with the user's stored broadcast set-up and, on start, runs a chain of checks
 * before it sends the new set-up and pushes the room. Between two lives of the page the form
 * travels in the stack entry's `kept`, which keptState() supplies and the constructor reads back,
 * together with the ids that tell whose it is.
 */
#include "views/BroadcastSettingPage.h"

#include "events/AppStage.h"
#include "services/APIService.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

void storeSetUp(const ChannelInfo &channel)
{
    const Value fields = Value::record({
        {"param[action]", "write"},
        {"param[set][title]", channel.title},
        {"param[set][category]", channel.category},
        {"param[set][typeCast]", channel.channelType},
        {"param[set][typeSave]", channel.saveType},
        {"param[set][onAirCoin]", channel.needCoin},
        {"param[set][fanLevel]", channel.fanChannelLevel},
        {"param[set][adultYN]", channel.isAdult},
        {"param[set][watchLimit]", channel.userMax},
    });
    // Sent without a handler: the room opens without waiting for the answer.
    APIService::send("repository", fields);
}

} // namespace

BroadcastSettingPage::BroadcastSettingPage(PageStack &navigator)
    : FirstPage(navigator)
{
    // Another user's choices are not shown; a guest's are taken on by the one who logs in.
    const auto *kept = std::any_cast<Kept>(&navigator.top().kept);
    // With "kim" logged in, an empty id and "kim" pass and "lee" does not. With an empty current
    // id, "kim" fails too.
    const auto isUserOrNone = [user = URLManager::login_data["id"].toText()](const QString &id) {
        return id.isEmpty() || id == user;
    };
    // Both ids count: after kim's set-up was read and he logged out, filledBy is empty but readFor
    // is still "kim", so lee does not get the form.
    if (kept && isUserOrNone(kept->filledBy) && isUserOrNone(kept->readFor)) {
        m_form.takeUp(kept->form);
        m_readFor = kept->readFor;
    } else {
        // The limit is global and would otherwise carry over from the form that is dropped here.
        GlobalVars::chatKeepLimit = GlobalVars::defaultChatKeepLimit;
    }
    connect(&AppStage::current(), &AppStage::closepopup, this,
            [] { SharedObj::closePopup(SharedObj::popupForList); });
}

void BroadcastSettingPage::activated()
{
    FirstPage::activated();
    if (!URLManager::isLoggedIn())
        return offerLogin();
    const QString userId = URLManager::login_data["id"].toText();
    // The id spares a second read across pages, the flag a second request from this page while the
    // first is under way.
    if (m_readFor == userId || std::exchange(m_isReadSent, true))
        return;
    const auto answered = [this, userId](const Value &answer) {
        // Set before the answer is judged, so a refused read counts as answered and is not
        // repeated.
        m_readFor = userId;
        readResultHandler(answer);
    };
    APIService::sendWithSpinner("화면 설정 중입니다.", "repository",
                                Value::record({{"param[action]", "read"}}), {this, answered});
}

std::any BroadcastSettingPage::keptState() const
{
    return Kept{m_form.filled(), m_readFor, URLManager::login_data["id"].toText()};
}

void BroadcastSettingPage::broadCastStart()
{
    if (!URLManager::isLoggedIn())
        return offerLogin();
    if (URLManager::login_data["authBirthdayAdultYN"] == "N") {
        return Alerts::tell("성인 인증 후 방송이 가능합니다.",
                            {this, [this] { navigator().pushView(PageId::AdultAuthPage); }});
    }
    if (const QString complaint = m_form.complaint(); !complaint.isEmpty())
        return Alerts::tell(complaint);
    if (Device::current().captureHardware().cameraCount() == 0)
        return Alerts::tell("사용할수 있는 카메라가 없습니다.");

    // The channel is built only from a form without complaint, and a one-to-one channel is turned
    // away before anything is stored.
    const ChannelRef channel = m_form.setChannelInfo();
    if (channel->isOneToOne())
        return Alerts::tell("1:1방송을 일시 중단합니다.\r더 나은 서비스로 돌아오겠습니다.");
    GlobalVars::vars.quality = m_form.camQuality();
    storeSetUp(*channel);
    navigator().pushView(PageId::BroadcastingViewPage, channel);
}

void BroadcastSettingPage::offerLogin()
{
    Alerts::ask({"로그인후 방송이 가능합니다. 로그인하시겠습니까?"},
                {this, [this] { navigator().pushView(PageId::LoginPage); }});
}

void BroadcastSettingPage::readResultHandler(const Value &answer)
{
    if (!URLManager::storeAnswer(answer) || !APIService::isSuccess(answer))
        return Alerts::tellMessage(answer);
    const Value stored = answer["data"];
    m_form.takeStoredSetUp(stored);
    // A limit of 0 leaves the present one in force.
    if (const int limit = stored["chatKeepLimit"].toInt(); limit != 0)
        GlobalVars::chatKeepLimit = limit;
}
