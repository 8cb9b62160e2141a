#pragma once

#include "sandbox/http/Route.h"
#include "sandbox/world/World.h"

namespace sandbox {

/// All that is served over HTTP: the environment endpoint, the API, the pictures and the web pages.
class Site
{
public:
    explicit Site(World &world);

    void serve(const Request &request, Reply reply);

    /// By the label of an API route, or "env" (the version request), "check" (the server check),
    /// "picture" or "page".
    Route &route(const QString &label);
    /// The labels of the requests to the endpoint and the API, in the order of their arrival.
    const QStringList &history() const { return m_history; }

private:
    std::map<QString, Route> m_routes;
    QStringList m_history;
};

} // namespace sandbox
