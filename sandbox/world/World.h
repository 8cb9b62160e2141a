#pragma once

#include "sandbox/world/Account.h"
#include "sandbox/world/Channel.h"
#include "sandbox/world/Recording.h"

#include <QObject>

#include <deque>
#include <list>
#include <map>

namespace sandbox {

/// The one partner whose channels the sandbox serves.
inline const QString partnerCode = "pelora";

struct Addresses {
    /// The HTTP server, without a closing slash.
    QString site;
    QString application;
    QString chat;
    QString media;
};

/// One run of a client, from a guest's first request or from a login, which always starts a session of its
/// own. A logout keeps the key, whose session goes on as a guest's.
struct Session {
    QString key;
    /// Null for a guest.
    Account *user = nullptr;
    /// Names the phone check that is under way.
    QString phoneCheck;
};

/// A payment of hearts to a caster.
struct Deal {
    int idx = 0;
    QString payerId;
    QString casterId;
    int hearts = 0;
    bool isChecked = false;
};

/// All that the service knows, for its servers and for tests to read and change.
class World : public QObject
{
    Q_OBJECT

public:
    /// What is changed here holds for the broadcasts that start afterwards.
    Addresses addresses;
    /// The record of the version answer.
    Value environment;
    QStringList deniedWords;
    std::list<Channel> channels;
    std::list<Recording> recordings;

    Account &addAccount(Account account);
    Account *findAccount(const QString &id);
    Account *findAccount(int idx);
    /// Makes the account if there is none.
    Account &account(const QString &id);

    /// The session with that key, or else a new one for a guest.
    Session &session(const QString &key);
    /// A new session, with a key of its own, in which that user is logged in.
    Session &logIn(Account &user);
    /// The keys of the sessions in which that user is logged in.
    QStringList sessionKeysOf(const QString &id) const;
    /// The user whom arguments that open with a login id and its session key prove, if any.
    const Account *userOf(const std::vector<Value> &credentials) const;

    /// Fills in the code, the greeting and the servers, unless they are given.
    Channel &startBroadcast(Channel channel);
    void endBroadcast(QString code);
    Channel *findChannel(const QString &code);
    Channel *findChannelOf(const QString &casterId);
    Recording *findRecording(const QString &code);

    /// Moves hearts that the payer has to the caster.
    const Deal &pay(Account &payer, Account &caster, int hearts);
    Deal *findDeal(int idx);

signals:
    void broadcastEnded(const sandbox::Channel &channel);

private:
    std::map<QString, Account> m_accounts;
    std::map<QString, Session> m_sessions;
    std::deque<Deal> m_deals;
    int m_lastChannelNumber = 5000;
};

} // namespace sandbox
