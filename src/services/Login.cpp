#include "services/Login.h"

#include "services/AppService.h"
#include "services/Shell.h"
#include "services/UpdateCheck.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

void remember(const Login::Form &form)
{
    LocalStore &store = SharedObj::getLoginInfo();
    // An automatic login needs the id, also when the form is not to show it.
    store.set("id", form.saveId || form.autoLogin ? form.loginId : QString());
    store.setProtected("pw", form.autoLogin ? form.loginPw : QString());
}

void renewEnvironmentAndLinks()
{
    QObject::connect(new UpdateCheck(Shell::owner()), &UpdateCheck::upDateCheckEnd,
                     [] { GlobalFunctions::requestLinkAPI(); });
}

} // namespace

void Login::logIn(const Form &form, Callback<> granted)
{
    const QPointer<QObject> page = granted.owner();
    const auto onAnswer = [form, granted, page, askedIn = URLManager::sessionNumber](const Value &answer) {
        if (!page || askedIn != URLManager::sessionNumber)
            return endUntaken(answer);
        if (!URLManager::storeAnswer(answer))
            return;
        if (!APIService::isSuccess(answer))
            return Alerts::tellMessage(answer);
        GlobalFunctions::acceptLogin(answer);
        remember(form);
        renewEnvironmentAndLinks();
        granted();
    };
    const Value fields = GlobalFunctions::returnCommonParams().with(
        {{"param[id]", form.loginId}, {"param[pw]", form.loginPw}});
    APIService::sendWithSpinner(Texts::loggingIn, "login", fields, {Shell::owner(), onAnswer}, page);
}

// The session ends here whatever the answer, which may never come: no later request or web link carries its
// key, in a field or in a cookie. The answer belongs to the session that follows, whose key it may bring.
void Login::logOut(APIService::Handler answered)
{
    const Value fields = GlobalFunctions::returnCommonParams();
    if (URLManager::isLoggedIn())
        AppService::setLogout({}, URLManager::login_data["id"].toText());
    URLManager::login_data = nullptr;
    URLManager::endSession();
    APIService::send("logout", fields, std::move(answered));
    APIService::http().forgetCookies();
    GlobalFunctions::setLinkURL();
}

void Login::endUntaken(const Value &answer)
{
    const QString key = answer["sessKey"].toText();
    if (!APIService::isSuccess(answer) || key.isEmpty())
        return;
    URLManager::endedSessionKeys.insert(key);
    // A cookie that the answer has left names, once this is done, a guest.
    APIService::send("logout", GlobalFunctions::returnCommonParams().with({{"sessKey", key}}));
}
