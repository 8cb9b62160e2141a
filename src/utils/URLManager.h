#pragma once

#include "channel/ChannelInfo.h"

#include <QSet>

#include <optional>

/// The service's addresses, and the data slots: each holds the last answer or record of its kind, or null.
struct URLManager {
    /// The endpoint of the version check and the server check.
    static inline QString ENV_SERVER_URL;

    /// The answer stored last; its `sessKey` goes with the next request.
    static inline Value common_data;
    static inline Value version_data;
    static inline Value sort_data;
    static inline Value denied_data;
    static inline Value link_data;
    /// The user record; null while nobody is logged in.
    static inline Value login_data;
    static inline Value bookmark_data;
    static inline Value ranking_data;

    /// The grant and the refusal of the last "dealLive" answers.
    static inline Value live_watch_data;
    static inline Value live_watch_return;
    static inline Value channel_list_data;
    /// The channel being watched or broadcast.
    static inline ChannelRef channel_now_data;

    /// The grant and the refusal of the last "dealVod" answers.
    static inline Value vod_watch_data;
    static inline Value vod_watch_return;
    static inline Value vod_list_data;
    /// The recording being played.
    static inline Value vod_now_data;

    /// The keys of the sessions that logouts have ended: an answer to any of them may still be on its way.
    static inline QSet<QString> endedSessionKeys;
    /// Counts the changes of the session key in use, so that an answer can tell whether its session is still
    /// the one in use.
    static inline int sessionNumber = 0;
    /// While an API answer is handled: the session number when its request went out.
    static inline std::optional<int> answeredSession;

    static void reset(const QString &envUrl);

    /// Makes an answer `common_data`, with the session key in use if it carries none of its own. False, and
    /// nothing changes, when none came. An answer whose request went out in a session that has changed since
    /// keeps the key in use too.
    static bool storeAnswer(const Value &answer);
    static bool storeAnswer(const Value &answer, int askedIn);
    /// Makes an answer `common_data`, and its key the one in use, in whatever session it was asked for.
    static void takeSession(const Value &answer);
    /// A logout: no later request carries the session key, and no answer brings it back.
    static void endSession();
    /// Makes a user record the logged-in user, with his bookmarks.
    static void storeUser(const Value &user);
    static bool isLoggedIn() { return !login_data.isNull(); }
    static QString sessionKey() { return common_data["sessKey"].toText(); }

    /// The address of an API route; null for a label that names none.
    static QString webServerURL(const QString &label);
    /// The most that the answer of a route is expected to hold, from which its request's time limit follows.
    static qsizetype answerBytes(const QString &label);
    static Value parsingJSON(const QByteArray &text);
    /// Opens the web page of that key in the browser, if the service has named one.
    static void openPage(const QString &key);
};
