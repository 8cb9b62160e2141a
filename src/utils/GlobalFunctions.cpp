/*
 * Sends the shared requests, stores their answers in URLManager and GlobalVars, and derives the
 * web links and the logical screen size. The requests start from returnCommonParams, and the
 * handlers stop when storeAnswer returns false. setLinkURL runs after both the user and the link
 * answers, because it joins the stored addresses with the current session key, whichever came
 * last. The two screen functions share screenFactors but feed it different densities.
 */
#include "utils/GlobalFunctions.h"

#include "configure/Config.h"
#include "platform/device/Device.h"
#include "services/APIService.h"
#include "services/AppService.h"
#include "services/Shell.h"
#include "utils/Alerts.h"
#include "utils/GlobalVars.h"
#include "utils/SharedObj.h"
#include "utils/URLManager.h"

namespace {

// Both the start of what setLinkURL appends and the mark at which plainLink cuts.
constexpr QLatin1StringView sessionQuery("?sessKey");

/// Encodes only what would let the key end its field: the pages expect the rest as it is.
QString asQueryValue(const QString &key)
{
    // For example, a&b becomes a%26b, while + and % pass unchanged.
    QString encoded;
    for (const QChar letter : key) {
        if (letter == '&' || letter == '#' || letter.isSpace() || letter.category() == QChar::Other_Control)
            encoded += QUrl::toPercentEncoding(letter);
        else
            encoded += letter;
    }
    return encoded;
}

int densityBucket(double dpi)
{
    // The upper bounds are exclusive except for the last: 200 gives 240, but 560 still gives 480.
    if (dpi < 200)
        return 160;
    if (dpi < 280)
        return 240;
    if (dpi < 400)
        return 320;
    return dpi <= 560 ? 480 : 640;
}

/// The screen's size in reference screens, were its density the given one.
QSizeF screenFactors(double dpi)
{
    const QSize resolution = Device::current().screen().resolution;
    // Were the reference 360 wide at 160 dpi, a width of 1080 pixels at 480 dpi would have scale 3
    // and factor 1080 / (360 * 3) = 1.
    const double scale = dpi / Config::DEFAULT_DPI;
    return {resolution.width() / (Config::DEFAULT_X * scale),
            resolution.height() / (Config::DEFAULT_Y * scale)};
}

void requestUserInfoAPIHandler(const Value &answer)
{
    if (!URLManager::storeAnswer(answer))
        return;
    if (!APIService::isSuccess(answer))
        return Alerts::tellMessage(answer);
    URLManager::storeUser(answer["data"]);
    GlobalFunctions::setLinkURL();
}

void deniedResultHandler(const Value &answer)
{
    // A failed answer raises no alert here and leaves the filter in use, as an empty word list
    // does.
    if (!URLManager::storeAnswer(answer) || !APIService::isSuccess(answer))
        return;
    URLManager::denied_data = answer["array"];
    QStringList words;
    for (const Value &word : URLManager::denied_data["words"].values())
        words.append(word.toText());
    if (!words.isEmpty())
        GlobalVars::textFilter = WordFilter(words);
}

void linkResultHandler(const Value &answer)
{
    if (!URLManager::storeAnswer(answer))
        return;
    if (!APIService::isSuccess(answer))
        return Alerts::tellMessage(answer);
    URLManager::link_data = answer["data"];
    GlobalVars::mainComp = true;
    GlobalFunctions::setLinkURL();
}

} // namespace

Value GlobalFunctions::returnCommonParams()
{
    Value fields = Value::record();
    // Without common data no session key is put in the record.
    if (!URLManager::common_data.isNull())
        fields.set("sessKey", URLManager::sessionKey());
    return fields.with({
        {"device[type]", GlobalVars::DEVICE_TYPE},
        {"device[version]", GlobalVars::DEVICE_VERSION},
        {"device[token]", GlobalVars::DEVICE_TOKEN},
    });
}

void GlobalFunctions::requestUserInfoAPI()
{
    const auto onAnswer = [askedIn = URLManager::sessionNumber](const Value &answer) {
        // An answer that a logout or a login has overtaken speaks of a session that has gone: it must not log
        // its user in again, nor tell the user of the new one that he is not logged in.
        if (askedIn == URLManager::sessionNumber)
            requestUserInfoAPIHandler(answer);
    };
    APIService::send("info", returnCommonParams(), {Shell::owner(), onAnswer});
}

void GlobalFunctions::requestDeniedAPI()
{
    APIService::send("denied", returnCommonParams(), {Shell::owner(), deniedResultHandler});
}

void GlobalFunctions::requestLinkAPI(Callback<> ended)
{
    const auto onAnswer = [ended](const Value &answer) {
        // Links from a successful answer are in place before ended runs.
        linkResultHandler(answer);
        ended();
    };
    APIService::send("link", returnCommonParams().with({{"auid", Device::current().descriptor().id}}),
                     {Shell::owner(), onAnswer}, {Shell::owner(), [ended](const Value &) { ended(); }});
}

void GlobalFunctions::acceptLogin(const Value &answer)
{
    URLManager::storeUser(answer["data"]);
    // A connection that is yet to succeed announces him when it does.
    if (AppService::getApp().isConnected())
        AppService::setLogin({}, URLManager::login_data["id"].toText(), answer["sessKey"].toText());
}

void GlobalFunctions::setLinkURL()
{
    const QString query = sessionQuery + '=' + asQueryValue(URLManager::sessionKey()) + "&device[type]="
                          + GlobalVars::DEVICE_TYPE + "&device[version]=" + GlobalVars::DEVICE_VERSION;
    // Cutting the old query off first lets this run again and again without piling queries up.
    for (const auto &[key, address] : URLManager::link_data.entries())
        URLManager::link_data.set(key, plainLink(address.toText()) + query);
}

QString GlobalFunctions::plainLink(const QString &address)
{
    // Without the mark indexOf gives -1, and left(-1) returns the whole address.
    return address.left(address.indexOf(sessionQuery));
}

QString GlobalFunctions::msgFiltering(const QString &text)
{
    return GlobalVars::textFilter.masked(text);
}

void GlobalFunctions::setModifyLength()
{
    // The density is rounded to a bucket here, so 420 dpi counts as 480.
    const QSizeF factors = screenFactors(densityBucket(Device::current().screen().dpi));
    // DEFAULT_X cancels out, which leaves the width in pixels divided by bucket / DEFAULT_DPI.
    APPLICATION_X = int(factors.width() * Config::DEFAULT_X);
    APPLICATION_Y = int(factors.height() * Config::DEFAULT_Y);
    Config::STATUS_BAR_HEIGHT = int(Config::STATUS_BAR_HEIGHT * factors.width());
}

double GlobalFunctions::getModifyLength(int length, Axis axis)
{
    // Takes the reported density, not its bucket, so the factor can differ from the one behind
    // APPLICATION_X.
    const QSizeF factors = screenFactors(Device::current().screen().dpi);
    return length * (axis == Axis::x ? factors.width() : factors.height());
}

void GlobalFunctions::appClose()
{
    URLManager::channel_now_data = nullptr;
    AppService::close();
    // On iOS the app does not end itself; the message asks the user to close it and start it
    // again.
    if (SharedObj::isIOS())
        SharedObj::nativeProDigStart("앱을 종료한 후 다시 시작해 주십시요", Shell::owner());
    else
        Device::current().exitApplication();
}
