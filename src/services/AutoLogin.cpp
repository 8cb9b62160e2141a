#include "services/AutoLogin.h"

#include "services/APIService.h"
#include "services/AppService.h"
#include "services/Login.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalFunctions.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

bool isChosen()
{
    return SharedObj::getLoginInfo().get("autoLogin").isTruthy();
}

} // namespace

void AutoLogin::run()
{
    if (isChosen())
        SharedObj::getLoginInfo().getProtected("pw", {this, &AutoLogin::logIn});
    else
        requestLinks();
}

bool AutoLogin::isPending() const
{
    return isChosen() && !m_isGivenUp && !GlobalVars::mainComp && !URLManager::isLoggedIn();
}

bool AutoLogin::hasBroughtTheOnlySessionSince(int session) const
{
    return m_takenSession == URLManager::sessionNumber && m_takenSession == session + 1;
}

void AutoLogin::endItsSession()
{
    AppService::setLogout({}, URLManager::login_data["id"].toText());
    Login::endUntaken(std::exchange(m_takenAnswer, nullptr));
}

void AutoLogin::logIn(KeyStore::Outcome outcome, const QString &password)
{
    LocalStore &store = SharedObj::getLoginInfo();
    if (outcome == KeyStore::Outcome::Unavailable) {
        // The password is still there, for the next start, when the key store may be back.
        m_isGivenUp = true;
        emit Shell::current().autoLoginRefused();
        return requestLinks();
    }
    if (password.isNull()) {
        store.set("autoLogin", false);
        emit Shell::current().autoLoginComp();
        return requestLinks();
    }

    SharedObj::nativeProDigStart(Texts::loggingIn, this);
    const auto onFault = [this](const Value &) {
        SharedObj::nativeProDigEnd(this);
        emit ended();
    };
    const Value fields =
        GlobalFunctions::returnCommonParams().with({{"param[id]", store.get("id")}, {"param[pw]", password}});
    const auto onAnswer = [this, askedIn = URLManager::sessionNumber](const Value &answer) {
        loginResultHandler(answer, askedIn);
    };
    APIService::send("login", fields, {this, onAnswer}, {this, onFault});
}

void AutoLogin::loginResultHandler(const Value &answer, int askedIn)
{
    SharedObj::nativeProDigEnd(this);
    // A session that has come meanwhile, from a launch address or a login by hand, stays.
    if (askedIn != URLManager::sessionNumber) {
        Login::endUntaken(answer);
        emit Shell::current().autoLoginComp();
        return requestLinks();
    }
    if (!URLManager::storeAnswer(answer)) {
        Alerts::tell(Texts::noAnswer, {this, GlobalFunctions::appClose});
        emit ended();
        return;
    }

    if (APIService::isSuccess(answer)) {
        GlobalFunctions::acceptLogin(answer);
        m_takenAnswer = answer;
        m_takenSession = URLManager::sessionNumber;
        emit Shell::current().autoLoginComp();
    } else {
        m_isGivenUp = true;
        Alerts::tellMessage(answer);
        emit Shell::current().autoLoginRefused();
    }
    requestLinks();
}

void AutoLogin::requestLinks()
{
    GlobalFunctions::requestLinkAPI({this, &AutoLogin::ended});
}
