#pragma once

#include "sandbox/api/Site.h"
#include "sandbox/http/HttpServer.h"
#include "sandbox/world/Catalogue.h"

namespace sandbox {

/// The whole service on 127.0.0.1, run by the event loop of the thread that makes it.
/// Its accounts are "viewer", "caster" and "newcomer", with the password "sandbox".
class Sandbox
{
public:
    struct Options {
        /// Of the HTTP server; 0 takes a free one, as the other servers always do.
        quint16 port = 0;
    };

    Sandbox();
    explicit Sandbox(Options options);

    bool isListening() const { return m_http.isListening(); }
    /// The environment base address, ending in a slash.
    QString envUrl() const { return m_http.address() + '/'; }

    /// By its label: `route("login").lastFields()["param[id]"]`, `route("info").hold()`. The version request
    /// is "env" and the server check "check"; "picture" and "page" take the other GETs.
    Route &route(const QString &label) { return m_site.route(label); }
    /// The labels of the requests so far, without pictures and pages.
    const QStringList &history() const { return m_site.history(); }

    // The world's data. A change holds from the next answer on.
    World &world() { return m_world; }
    Value &environment() { return m_world.environment; }
    Account &account(const QString &id) { return m_world.account(id); }
    /// `channel(Live::free).mediaServer = ...`; the channel must be on air.
    Channel &channel(const QString &code);
    Recording &recording(const QString &code);
    /// Free channels, each with a caster of its own.
    void addChannels(int count);
    /// The key of a new session in which that user is logged in.
    QString logIn(const QString &id);

private:
    HttpServer m_http;
    World m_world;
    Site m_site{m_world};
};

} // namespace sandbox
