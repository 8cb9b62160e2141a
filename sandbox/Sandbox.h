#pragma once

#include "sandbox/api/Site.h"
#include "sandbox/application/ApplicationServer.h"
#include "sandbox/chat/Administrator.h"
#include "sandbox/chat/Participant.h"
#include "sandbox/chat/SmallTalk.h"
#include "sandbox/http/HttpServer.h"
#include "sandbox/studio/Studio.h"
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
        /// The simulated viewers chat by themselves.
        bool isLively = false;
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

    // Each is an `RtmpServer`: `calls("setLogin")`, `cutAll()`, `stall()`, `refuseConnects(...)`.
    ApplicationServer &applicationServer() { return m_applicationServer; }
    ChatServer &chatServer() { return m_chatServer; }

    /// Its `rtmp()` is an `RtmpServer` too.
    MediaServer &mediaServer() { return m_mediaServer; }
    /// How the simulated caster of a 1:1 channel meets a viewer. Unless told otherwise he accepts at once.
    void answerOneToOne(Studio::OneToOneAnswer answer) { m_studio.answerOneToOne(answer); }

    // The chat of a channel, and others in it: `join(Live::free, "guest").say("안녕")`.
    ChatRoom &room(const QString &code) { return m_chatServer.room(code); }
    Participant join(const QString &code, const QString &id) { return Participant(room(code), id).join(); }
    /// That many new viewers, with the ids "crowd1", "crowd2" and so on.
    void joinCrowd(const QString &code, int count);
    /// Of a simulated channel. The broadcast ends when he leaves.
    Participant casterOf(const QString &code) { return {room(code), room(code).casterId()}; }
    Administrator administrator(const QString &code) { return Administrator(room(code)); }
    /// Some believable lines from the people of a simulated channel, at once.
    void makeSmallTalk(const QString &code, int turns);

    // The world's data. A change holds from the next answer on.
    World &world() { return m_world; }
    /// `addresses().media` is the server that a client is given when it starts a broadcast.
    Addresses &addresses() { return m_world.addresses; }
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
    World m_world;
    Site m_site{m_world};
    HttpServer m_http;
    ApplicationServer m_applicationServer{m_world};
    ChatServer m_chatServer{m_world};
    SmallTalk m_smallTalk{m_chatServer};
    MediaServer m_mediaServer;
    Studio m_studio{m_world, m_mediaServer};
};

} // namespace sandbox
