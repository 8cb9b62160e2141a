#include "sandbox/api/Site.h"

#include "sandbox/api/Handlers.h"
#include "sandbox/web/Pages.h"
#include "sandbox/web/Pictures.h"

namespace sandbox {

namespace {

enum Access { Anyone, LoggedIn };

struct ApiRoute {
    const char *label;
    const char *path;
    Value (*handler)(const ApiCall &);
    Access access;
};

constexpr auto environmentPath = "/env/";

constexpr ApiRoute apiRoutes[] = {
    {"env", environmentPath, api::env, Anyone},
    {"denied", "/api/env/denied/", api::denied, Anyone},
    {"link", "/api/env/link/", api::link, Anyone},
    {"login", "/api/auth/login/", api::login, Anyone},
    {"logout", "/api/auth/logout/", api::logout, Anyone},
    {"ownAuthPhone", "/api/auth/ownAuthPhone/", api::ownAuthPhone, Anyone},
    {"info", "/api/user/info/", api::info, LoggedIn},
    {"bookmark", "/api/user/bookmark/", api::bookmark, LoggedIn},
    {"manager", "/api/user/manager/", api::manager, LoggedIn},
    {"block", "/api/user/block/", api::block, LoggedIn},
    {"police", "/api/board/police/", api::police, LoggedIn},
    {"repository", "/api/user/repository", api::repository, LoggedIn},
    {"mediaLive", "/api/media/live/", api::mediaLive, Anyone},
    {"dealLive", "/api/deal/live/", api::dealLive, LoggedIn},
    {"mediaVod", "/api/media/vod/", api::mediaVod, Anyone},
    {"dealVod", "/api/deal/vod/", api::dealVod, LoggedIn},
    {"gift", "/api/deal/gift/", api::gift, LoggedIn},
    {"checkValidDeal", "/api/deal/checkValidDeal", api::checkValidDeal, LoggedIn},
    {"eventRanking", "/api/event/ranking", api::eventRanking, Anyone},
    {"setAppToken", "/api/user/setAppToken/", api::setAppToken, Anyone},
};

constexpr qsizetype rememberedLabels = 10'000;

Answer answerApiRequest(World &world, const ApiRoute &route, const Request &request)
{
    Session &session = world.session(sessionKeyOf(request));
    const bool isAllowed = route.access == Anyone || session.user;
    Value envelope = isAllowed ? route.handler({world, session, request.fields}) : needLogin();
    // A login answers with the key of the session that it has started.
    if (!envelope.contains("sessKey"))
        envelope.set("sessKey", session.key);
    return {.body = Json::write(envelope), .cookie = envelope["sessKey"].toText()};
}

QString labelOf(const Request &request)
{
    if (!request.isPost)
        return request.path == environmentPath        ? "check"
               : request.path.startsWith("/picture/") ? "picture"
                                                      : "page";
    const auto *route =
        std::ranges::find(apiRoutes, request.path, [](const ApiRoute &route) { return QString(route.path); });
    return route == std::end(apiRoutes) ? "page" : route->label;
}

} // namespace

Site::Site(World &world)
{
    for (const ApiRoute &route : apiRoutes)
        m_routes.emplace(route.label, std::bind_front(answerApiRequest, std::ref(world), route));
    m_routes.emplace("check", [](const Request &) { return Answer{R"({"result":0})"}; });
    m_routes.emplace("picture", std::bind_front(answerPictureRequest, std::ref(world)));
    m_routes.emplace("page", answerPageRequest);
}

void Site::serve(const Request &request, Reply reply)
{
    const QString label = labelOf(request);
    if (label != "picture" && label != "page") {
        if (m_history.size() == rememberedLabels)
            m_history.removeFirst();
        m_history << label;
    }
    route(label).serve(request, std::move(reply));
}

Route &Site::route(const QString &label)
{
    const auto found = m_routes.find(label);
    if (found == m_routes.end())
        qFatal("The sandbox has no route \"%s\"", qUtf8Printable(label));
    return found->second;
}

} // namespace sandbox
