#include "components/popup/HeartPopUpMobile.h"

#include "events/AppStage.h"
#include "services/Shell.h"
#include "services/Sponsorship.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

#include <QLocale>

namespace {

/// The fraction is cut. What is no count that the service could take gives 0.
int countOf(const Value &amount)
{
    const double number = amount.toNumber();
    return number >= 1 && std::trunc(number) <= std::numeric_limits<qint32>::max() ? int(number) : 0;
}

void giveGift(const QString &toUserIdx, int hearts, APIService::Handler ended)
{
    const auto onAnswer = [ended](const Value &answer) {
        URLManager::storeAnswer(answer);
        ended(answer);
    };
    const Value fields = GlobalFunctions::returnCommonParams().with(
        {{"param[toUserIdx]", toUserIdx}, {"param[coin]", hearts}});
    APIService::send("gift", fields, {Shell::owner(), onAnswer},
                     {Shell::owner(), [ended](const Value &) { ended({}); }});
}

} // namespace

HeartPopUpMobile::HeartPopUpMobile(const QString &casterId, Code popupCode)
    : Popup({.maximumWidth = 700})
    , m_casterId(casterId)
    , m_popupCode(popupCode)
    , m_balance(QLocale(QLocale::Korean).toString(countOf(URLManager::login_data["coinHave"])))
{
}

QString HeartPopUpMobile::title() const
{
    return m_popupCode == Code::spon ? "하트 후원" : "하트 선물";
}

void HeartPopUpMobile::send()
{
    const int heartNum = countOf(m_inputNum);
    if (heartNum == 0)
        return Alerts::tell("하트 0개는 후원 하실 수 없습니다.", Texts::ok);
    if (!m_call_on) {
        Alerts::ask({QString("하트 %1개를 후원 하시겠습니까?").arg(heartNum)},
                    {this, [this, heartNum] { pay(heartNum); }});
    }
}

void HeartPopUpMobile::heartCharge()
{
    close();
    AppStage::current().orderHeart(SharedObj::heartLocation);
    SharedObj::nativeProDigEnd();
}

void HeartPopUpMobile::pay(int heartNum)
{
    setCallOn(true);
    // The pop-up may be closed meanwhile, by the user or by the page. The answer is handled all the same,
    // but its result has been given, and a refusal is only told: the user has left the way to the store.
    const auto ended = [popup = QPointer(this),
                        isSponsorship = m_popupCode == Code::spon](const Value &answer) {
        const bool isOpen = popup && popup->isOpen();
        if (popup)
            popup->setCallOn(false);
        if (APIService::isSuccess(answer)) {
            if (isOpen)
                popup->close(true, isSponsorship ? answer["data"]["deal"] : Value());
            GlobalFunctions::requestUserInfoAPI();
        } else if (isOpen && Sponsorship::lacksHearts(answer)) {
            popup->heartCharge();
        } else if (!answer.isNull()) {
            Alerts::tellMessage(answer);
        }
    };
    if (m_popupCode == Code::spon)
        Sponsorship::pay(m_casterId, heartNum, {Shell::owner(), ended});
    else
        giveGift(m_casterId, heartNum, {Shell::owner(), ended});
}

void HeartPopUpMobile::setCallOn(bool isOn)
{
    m_call_on = isOn;
    emit call_onChanged();
}
