#include "utils/URLManager.h"

#include "platform/core/Json.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"

namespace {

/// Five hundred channels or recordings, a user with his favourites, or all the denied words.
constexpr qsizetype listAnswerBytes = 512 * 1024;

struct Route {
    const char *label;
    const char *path;
    qsizetype answerBytes = HttpClient::smallAnswerBytes;
};

constexpr Route routes[] = {
    {"denied", "/env/denied/", listAnswerBytes},
    {"link", "/env/link/"},
    {"login", "/auth/login/", listAnswerBytes},
    {"logout", "/auth/logout/"},
    {"ownAuthPhone", "/auth/ownAuthPhone/"},
    {"info", "/user/info/", listAnswerBytes},
    {"bookmark", "/user/bookmark/", listAnswerBytes},
    {"manager", "/user/manager/"},
    {"block", "/user/block/"},
    {"police", "/board/police/"},
    {"repository", "/user/repository"},
    {"mediaLive", "/media/live/", listAnswerBytes},
    {"dealLive", "/deal/live/"},
    {"mediaVod", "/media/vod/", listAnswerBytes},
    {"dealVod", "/deal/vod/"},
    {"gift", "/deal/gift/"},
    {"checkValidDeal", "/deal/checkValidDeal"},
    {"eventRanking", "/event/ranking"},
    {"setAppToken", "/user/setAppToken/"},
};

const Route *findRoute(const QString &label)
{
    const auto route = std::ranges::find_if(routes, [&](const Route &each) { return label == each.label; });
    return route == std::end(routes) ? nullptr : route;
}

} // namespace

void URLManager::reset(const QString &envUrl)
{
    ENV_SERVER_URL = envUrl + "env/";
    for (Value *slot :
         {&common_data, &version_data, &sort_data, &denied_data, &link_data, &login_data, &bookmark_data,
          &ranking_data, &live_watch_data, &live_watch_return, &channel_list_data, &vod_watch_data,
          &vod_watch_return, &vod_list_data, &vod_now_data})
        *slot = nullptr;
    channel_now_data = nullptr;
    endedSessionKeys.clear();
    answeredSession.reset();
}

bool URLManager::storeAnswer(const Value &answer)
{
    return storeAnswer(answer, answeredSession.value_or(sessionNumber));
}

// A login brings a key with its answer, and a logout ends one. Any other answer keeps the key in use unless
// it carries a new one, and a key that any logout has ended counts as none: it may come with an answer that
// was on its way. So does the key of an answer that was asked for before a login or a logout: it is the key
// of a session that is no longer the one in use.
bool URLManager::storeAnswer(const Value &answer, int askedIn)
{
    if (answer.isNull())
        return false;
    const QString key = answer["sessKey"].toText();
    const bool bringsKey = !key.isEmpty() && !endedSessionKeys.contains(key) && askedIn == sessionNumber;
    if (!bringsKey) {
        // What is not a record has no fields to read, and none to keep the key in.
        const Value envelope = answer.isRecord() ? answer : Value::record();
        common_data = envelope.with({{"sessKey", common_data["sessKey"]}});
        return true;
    }
    takeSession(answer);
    return true;
}

void URLManager::takeSession(const Value &answer)
{
    if (answer["sessKey"].toText() != sessionKey())
        ++sessionNumber;
    common_data = answer;
}

void URLManager::endSession()
{
    if (const QString key = sessionKey(); !key.isEmpty())
        endedSessionKeys.insert(key);
    common_data = nullptr;
    ++sessionNumber;
}

void URLManager::storeUser(const Value &user)
{
    login_data = user;
    bookmark_data = user["bookmarkArray"];
}

QString URLManager::webServerURL(const QString &label)
{
    const Route *route = findRoute(label);
    if (!route || version_data.isNull())
        return {};
    return version_data["serverApi"].toText() + route->path;
}

qsizetype URLManager::answerBytes(const QString &label)
{
    const Route *route = findRoute(label);
    return route ? route->answerBytes : HttpClient::smallAnswerBytes;
}

Value URLManager::parsingJSON(const QByteArray &text)
{
    return Json::parse(text);
}

void URLManager::openPage(const QString &key)
{
    Device::current().openUrl(link_data[key == "notice" ? "pageNotice" : key].toText());
}
