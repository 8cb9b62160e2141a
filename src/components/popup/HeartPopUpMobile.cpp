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
    // A page may close the pop-up meanwhile, and the balance changes all the same.
    const auto ended = [popup = QPointer(this)](const Value &answer) {
        if (popup && popup->isOpen())
            popup->paymentEnded(answer);
        if (APIService::isSuccess(answer))
            GlobalFunctions::requestUserInfoAPI();
    };
    if (m_popupCode == Code::spon)
        Sponsorship::pay(m_casterId, heartNum, {Shell::owner(), ended});
    else
        giveGift(m_casterId, heartNum, {Shell::owner(), ended});
}

void HeartPopUpMobile::paymentEnded(const Value &answer)
{
    setCallOn(false);
    if (APIService::isSuccess(answer))
        close(true, m_popupCode == Code::spon ? answer["data"]["deal"] : Value());
    else if (Sponsorship::lacksHearts(answer))
        heartCharge();
    else if (!answer.isNull())
        Alerts::tellMessage(answer);
}

void HeartPopUpMobile::setCallOn(bool isOn)
{
    m_call_on = isOn;
    emit call_onChanged();
}
