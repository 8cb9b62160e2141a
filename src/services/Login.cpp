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
    const auto onAnswer = [form, granted](const Value &answer) {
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
    APIService::sendWithSpinner(Texts::loggingIn, "login", fields, {granted.owner(), onAnswer});
}

// The session ends here whatever the answer, which may never come: no later request or web link carries its
// key, in a field or in a cookie.
void Login::logOut(APIService::Handler answered)
{
    APIService::send("logout", GlobalFunctions::returnCommonParams(), std::move(answered));
    if (URLManager::isLoggedIn())
        AppService::setLogout({}, URLManager::login_data["id"].toText());
    URLManager::login_data = nullptr;
    URLManager::endSession();
    APIService::http().forgetCookies();
    GlobalFunctions::setLinkURL();
}
