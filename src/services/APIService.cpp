#include "services/APIService.h"

#include "services/NetworkType.h"
#include "services/ServiceFault.h"
#include "services/Shell.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

#include <QScopedValueRollback>

namespace {

constexpr int httpOk = 200;

std::unique_ptr<HttpClient> client;
APIService::Handler inServiceHandler;

void serverCheckHandler(const HttpResponse &response)
{
    Shell &shell = Shell::current();
    if (APIService::isOffline(response))
        return shell.serviceCheckFault(faultRecord(ServiceFault::NoInternet));

    // The endpoint can be reached, so it is the connection to the API that is bad.
    if (response.status == httpOk || response.isTransportFault)
        shell.serviceCheckFault(faultRecord(ServiceFault::BadConnection));
    if (response.isTransportFault)
        return;

    const Value body = URLManager::parsingJSON(response.body);
    if (body["result"].looselyEquals(0))
        inServiceHandler(body);
    else
        shell.serviceCheckFault(body);
}

} // namespace

void APIService::reset()
{
    client.reset();
    inServiceHandler = {};
}

HttpClient &APIService::http()
{
    if (!client)
        client = std::make_unique<HttpClient>();
    return *client;
}

void APIService::send(const QString &label, const Value &value, Handler resultFunction, Handler faultFunction)
{
    const QString address = URLManager::webServerURL(label);
    if (address.isNull())
        return;
    const auto onResponse = [resultFunction, faultFunction,
                             askedIn = URLManager::sessionNumber](const HttpResponse &response) {
        if (!response.isTransportFault) {
            const QScopedValueRollback answering(URLManager::answeredSession, std::optional(askedIn));
            return resultFunction(URLManager::parsingJSON(response.body));
        }
        faultFunction(faultRecord(ServiceFault::BadConnection));
        dbServerConnectChk();
    };
    http().post(QUrl(address), value, {Shell::owner(), onResponse}, URLManager::answerBytes(label));
}

bool APIService::isOffline(const HttpResponse &response)
{
    return response.status == 0 && !(response.hasTimedOut && NetworkType::isUp());
}

void APIService::sendWithSpinner(const QString &message, const QString &label, const Value &value,
                                 Handler resultFunction, QObject *waiter)
{
    // Before the environment is known nothing is sent, so nothing would end the wait.
    if (URLManager::webServerURL(label).isNull())
        return;
    QObject *owner = resultFunction.owner();
    const QPointer<QObject> waiting = waiter ? waiter : owner;
    const auto endWait = [waiting] {
        if (waiting)
            SharedObj::nativeProDigEnd(waiting);
    };
    const auto onAnswer = [endWait, resultFunction](const Value &answer) {
        endWait();
        resultFunction(answer);
    };
    SharedObj::nativeProDigStart(message, waiting);
    send(label, value, {owner, onAnswer}, {owner, [endWait](const Value &) { endWait(); }});
}

void APIService::dbServerConnectChk(Handler inService)
{
    inServiceHandler = std::move(inService);
    http().get(QUrl(URLManager::ENV_SERVER_URL), {Shell::owner(), serverCheckHandler});
}
