#include "views/AdultAuthPage.h"

#include "services/Login.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/URLManager.h"

namespace {

const QList<Option> mspList{{"SKT", 1, "SKT"}, {"KT", 2, "KT"}, {"LGU+", 3, "LGU+"}};
const QList<Option> sexList{{.label = "남", .value = "M"}, {.label = "여", .value = "F"}};

} // namespace

AdultAuthPage::AdultAuthPage(PageStack &navigator)
    : PushedPage(navigator)
    , m_vgMsp("휴대폰 회사를 선택하세요", mspList)
{
}

QStringList AdultAuthPage::sexLabels() const
{
    return labelsOf(sexList);
}

void AdultAuthPage::checkPerson()
{
    if (m_bName.isEmpty())
        Alerts::tell("이름을 입력하세요.");
    else if (m_birthday.size() != BirthdayLength)
        Alerts::tell("생년월일을 입력하세요.");
    else
        setStep(step2);
}

void AdultAuthPage::requestCode()
{
    if (m_bNum.size() != PhoneLength)
        return Alerts::tell("휴대폰 번호를 입력하세요.");
    const Value fields = GlobalFunctions::returnCommonParams().with({
        {"param[action]", "send"},
        {"param[name]", m_bName},
        {"param[birthday]", m_birthday},
        {"param[nation]", "L"},
        {"param[phone]", m_bNum},
        {"param[gender]", sexList.value(m_sexIndex).value},
        {"param[phoneCarrier]", select_msp()},
    });
    APIService::sendWithSpinner("본인 인증중입니다.", "ownAuthPhone", fields,
                                {this, &AdultAuthPage::sendResultHandler});
}

void AdultAuthPage::checkCode()
{
    if (m_bConfirm.size() != CodeLength)
        return Alerts::tell("인증 번호를 입력하세요.");
    const Value fields = GlobalFunctions::returnCommonParams().with({
        {"param[action]", "check"},
        {"param[session]", m_session},
        {"param[authKey]", m_bConfirm},
    });
    APIService::sendWithSpinner("인증번호 확인 중입니다.", "ownAuthPhone", fields,
                                {this, &AdultAuthPage::checkResultHandler});
}

void AdultAuthPage::setStep(Step step)
{
    m_step = step;
    emit stepChanged();
}

void AdultAuthPage::sendResultHandler(const Value &answer)
{
    if (!URLManager::storeAnswer(answer))
        return;
    if (!APIService::isSuccess(answer))
        return Alerts::tell("입력한 정보가 일치하지 않습니다.");
    m_session = answer["data"]["session"].toText();
    setStep(step3);
}

void AdultAuthPage::checkResultHandler(const Value &answer)
{
    if (answer.isNull())
        return;
    if (!APIService::isSuccess(answer))
        return Alerts::tellMessage(answer);
    // The check is done, so the login takes its place: after it, or back from it, the user is where he
    // was before the check.
    Alerts::tell(Alerts::messageOf(answer) + "로그인후 이용해 주세요.",
                 {this, [this] {
                      navigator().popView();
                      navigator().pushView(PageId::LoginPage, leftSlide);
                  }});
    Login::logOut();
}
